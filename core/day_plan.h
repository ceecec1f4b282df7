#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/planner_page.h"
#include "platform/archive.h"
#include "platform/dates.h"

// A timed event of a day; only the clock times count.
struct CDayEvent {
  velm::Time start = 0;
  velm::Time end = 0;
  std::string text;

  // "09:00AM", or "09:00AM - 10:30AM" when the end is later than the start.
  std::string FormatTimes() const;
};

// A block or one of its actions (-1 for the block itself) put into the
// day's calendar.
struct CDayLink {
  std::int32_t blockId = 0;
  std::int32_t actionId = -1;
};

class CDayPlan;

namespace velm {

// The Schedule an Event dialog: the event as the user leaves it, or nullopt
// on cancel. The day's other events are checked for overlaps; `edited`, the
// event being changed (null for a new one), is left out of that check.
class ScheduleEventDialog {
 public:
  virtual ~ScheduleEventDialog() = default;
  virtual std::optional<CDayEvent> AskEvent(const CDayEvent& preset, const CDayPlan& day,
                                            const CDayEvent* edited) = 0;
};

}  // namespace velm

// One day of the daily planner: its blocks and items (shared with the week
// page), its timed events and its calendar links.
class CDayPlan : public CPlannerPage {
 public:
  explicit CDayPlan(velm::Time date) : CPlannerPage(date, CBlockIndex::Mode::Day) {}

  // Capture and communication commands (2100.. and "Move Capture(s) to Next
  // Day") for the selected rows of each list.
  void ApplyCaptureCommand(Plan& plan, const std::vector<int>& selection, int commandId) override;
  void ApplyCommCommand(Plan& plan, const std::vector<int>& selection, int commandId) override;

  // The text goes in as plain text; with a dialog the user sees it first.
  bool AddEvent(velm::Time start, velm::Time end, const std::string& text, velm::ScheduleEventDialog* ask);
  void DeleteEvent(int i);
  int GetEventCount() const { return static_cast<int>(events_.size()); }
  CDayEvent* GetEvent(int i) const;
  // By start, then end, keeping the order of equal events; returns the new
  // position of the event that was at i (0 when there is none).
  int SortEvents(int i);
  // Returns how many it dropped.
  std::size_t RemoveEmptyEvents();

  void AddLink(int i, int j);
  bool IsLinked(int i, int j) const;
  const std::vector<CDayLink>& links() const { return links_; }

  // A second stored day of the same date (one keyed an hour off midnight
  // by a plan from another time zone) joins this one.
  void TakeOver(CDayPlan& other);

  void Save(velm::ArchiveWriter& archive) const;
  // The date moves by the time-zone shift and lands on the reader's midnight.
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 private:
  std::vector<std::unique_ptr<CDayEvent>> events_;
  std::vector<CDayLink> links_;
};
