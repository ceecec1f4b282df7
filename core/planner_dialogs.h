#pragma once

#include <cstdint>
#include <optional>

#include "core/popup_menu.h"
#include "platform/dates.h"

class CVELMBlock;

namespace velm {

// The dialogs and pop-up menus that model operations open. The screens
// implement them; tests answer them.

// The Duration dialog: the chosen span, or nullopt on cancel.
class DurationDialog {
 public:
  virtual ~DurationDialog() = default;
  virtual std::optional<TimeSpan> AskDuration(TimeSpan preset) = 0;
};

// The By When date dialog: the chosen date, or nullopt on cancel.
class ByWhenDialog {
 public:
  virtual ~ByWhenDialog() = default;
  virtual std::optional<Time> AskByWhen(Time preset) = 0;
};

enum class BlockTarget : std::int32_t { Daily = 0, Weekly = 1, Project = 2 };

// What the Move/Create VELM Block dialog is preset with and gives back.
struct MoveBlockChoice {
  Time date = 0;
  BlockTarget target = BlockTarget::Daily;
  std::int32_t projectId = -1;
  bool createMode = false;
};

class MoveBlockDialog {
 public:
  virtual ~MoveBlockDialog() = default;
  virtual std::optional<MoveBlockChoice> AskWhereTo(const MoveBlockChoice& preset) = 0;
};

// The VELM Block Scheduler: commits a block scheduled onto a day or a week.
// True when it ends with OK.
class BlockSchedulerDialog {
 public:
  virtual ~BlockSchedulerDialog() = default;
  virtual bool RunScheduler(CVELMBlock& block, bool weekly, Time date) = 0;
};

// Shows a pop-up menu at a point; the chosen command id, 0 for none.
class PopupMenuTracker {
 public:
  virtual ~PopupMenuTracker() = default;
  virtual int TrackPopup(const PopupMenu& menu, MenuPoint at) = 0;
};

}  // namespace velm
