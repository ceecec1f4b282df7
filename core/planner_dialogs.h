#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/popup_menu.h"
#include "platform/dates.h"

class COutcomeListStore;
class CPurposeList;
class CVELMBlock;
struct Plan;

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
  // The same dialog asking for a project's start ("Project Start Date").
  virtual std::optional<Time> AskStart(Time preset) { return AskByWhen(preset); }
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

// The VELM Block Scheduler: commits a block of the plan scheduled onto a day
// or a week. True when it ends with one of its commit buttons.
class BlockSchedulerDialog {
 public:
  virtual ~BlockSchedulerDialog() = default;
  virtual bool RunScheduler(Plan& plan, CVELMBlock& block, bool weekly, Time date) = 0;
};

// The Outcome dialog's two texts; the decision maker opens it as "Option".
struct OutcomeTexts {
  std::string fullText;
  std::string nickName;
};
enum class OutcomeDialogTitle { Outcome, Option };

class OutcomeDialog {
 public:
  virtual ~OutcomeDialog() = default;
  // Both texts as edited, or nullopt on Cancel.
  virtual std::optional<OutcomeTexts> EditOutcome(const OutcomeTexts& preset, OutcomeDialogTitle title) = 0;
};

// The pickers give the index of the chosen entry among those they list, or
// nullopt on Cancel and when "Select" is pressed with nothing chosen.
class SelectOutcomeDialog {
 public:
  virtual ~SelectOutcomeDialog() = default;
  // The entries the key pair sees; a negative key lists every entry.
  virtual std::optional<int> SelectOutcome(const COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) = 0;
};

class SelectPurposeDialog {
 public:
  virtual ~SelectPurposeDialog() = default;
  virtual std::optional<int> SelectPurpose(const CPurposeList& purposes) = 0;
};

// The list editors change the list in place; they give nothing back.
class OutcomeListDialog {
 public:
  virtual ~OutcomeListDialog() = default;
  // A pair of keys of 0 or more edits that role's list, else every entry.
  virtual void EditOutcomeList(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) = 0;
};

class PurposeListDialog {
 public:
  virtual ~PurposeListDialog() = default;
  virtual void EditPurposeList(CPurposeList& purposes) = 0;
};

// Shows a pop-up menu at a point; the chosen command id, 0 for none.
class PopupMenuTracker {
 public:
  virtual ~PopupMenuTracker() = default;
  virtual int TrackPopup(const PopupMenu& menu, MenuPoint at) = 0;
};

}  // namespace velm
