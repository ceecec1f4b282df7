#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/day_plan.h"

namespace velm::test {

// The Schedule an Event dialog answered by a test: each answer in turn,
// nothing left is Cancel; what it was shown with is kept.
class ScriptedEventDialog : public ScheduleEventDialog {
 public:
  std::optional<CDayEvent> AskEvent(const CDayEvent& preset, const CDayPlan& day, const CDayEvent* edited) override {
    presets.push_back(preset);
    days.push_back(&day);
    editedEvents.push_back(edited);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<CDayEvent>> answers;
  std::vector<CDayEvent> presets;
  std::vector<const CDayPlan*> days;
  std::vector<const CDayEvent*> editedEvents;
};

}  // namespace velm::test
