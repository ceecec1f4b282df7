/*
 * Lets tests drive planner code that asks the user something, without showing a window. A test
 * fills the answer queues beforehand, each call takes the next answer from the front of its queue,
 * and the recorded presets and menus can be checked afterwards.
 */
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/planner_dialogs.h"

namespace velm::test {

// Answers the planner's dialogs and pop-ups from a script and records the
// presets and menus they were shown with. Unscripted dialogs are cancelled.
class ScriptedPlannerDialogs : public DurationDialog,
                               public ByWhenDialog,
                               public MoveBlockDialog,
                               public PopupMenuTracker {
 public:
  std::deque<std::optional<TimeSpan>> durations;
  std::deque<std::optional<Time>> dates;
  std::deque<std::optional<MoveBlockChoice>> places;
  std::deque<int> menuChoices;

  std::vector<TimeSpan> durationPresets;
  std::vector<Time> datePresets;
  std::vector<PopupMenu> shownMenus;

  std::optional<TimeSpan> AskDuration(TimeSpan preset) override {
    durationPresets.push_back(preset);
    return Next(durations);
  }
  std::optional<Time> AskByWhen(Time preset) override {
    datePresets.push_back(preset);
    return Next(dates);
  }
  // The preset is not recorded here, unlike those of the other two dialogs.
  std::optional<MoveBlockChoice> AskWhereTo(const MoveBlockChoice&) override { return Next(places); }
  int TrackPopup(const PopupMenu& menu, MenuPoint) override {
    shownMenus.push_back(menu);
    // With no choice left, 0 stands for a menu closed without a command.
    if (menuChoices.empty()) return 0;
    const int choice = menuChoices.front();
    menuChoices.pop_front();
    return choice;
  }

 protected:
  template <class T>
  static std::optional<T> Next(std::deque<std::optional<T>>& script) {
    if (script.empty()) return std::nullopt;
    // The answer is copied out before pop_front destroys the element. A scripted nullopt cancels
    // one dialog and lets later answers follow.
    auto answer = script.front();
    script.pop_front();
    return answer;
  }
};

}  // namespace velm::test
