#pragma once

#include <string>

#include "core/planner_dialogs.h"
#include "framework/screen_services.h"
#include "platform/random_numbers.h"
#include "platform/ui.h"
#include "shell/print_dialogs.h"
#include "tests/monkey/dice.h"
#include "tests/monkey/event_log.h"

namespace velm::monkey {

// Message boxes answered with one of their buttons; file dialogs with a file
// of the run's folder, a new name there, a path that cannot be, or Cancel.
// While finishing, the answers help the program end: the first button, and
// a new plan file.
class RandomUi : public Ui {
 public:
  RandomUi(Dice& dice, EventLog& log, std::string folder) : dice_(dice), log_(log), folder_(std::move(folder)) {}

  void SetFinishing() { finishing_ = true; }

  Answer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                 MessageIcon icon) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> ChooseFile(bool save, const FileDialogRequest& request);

  Dice& dice_;
  EventLog& log_;
  std::string folder_;
  bool finishing_ = false;
  int newFiles_ = 0;
};

// A pop-up menu answered with one of its enabled entries, or dismissed.
class RandomMenus : public PopupMenuTracker {
 public:
  RandomMenus(Dice& dice, EventLog& log) : dice_(dice), log_(log) {}
  int TrackPopup(const PopupMenu& menu, MenuPoint at) override;

 private:
  Dice& dice_;
  EventLog& log_;
};

// The print dialog: Print (now and then for a range of pages) or Cancel;
// the printer prints to the run's PDF file.
class RandomPrintDialogs : public PrintDialogs {
 public:
  RandomPrintDialogs(Dice& dice, EventLog& log) : dice_(dice), log_(log) {}
  bool ChoosePrinter(QPrinter& printer) override;
  void SetUpPrinter(QPrinter& printer) override;

 private:
  Dice& dice_;
  EventLog& log_;
};

// The seeded numbers the screens draw (the home screen's pictures).
class SeededNumbers : public RandomNumbers {
 public:
  explicit SeededNumbers(Dice& dice) : dice_(dice) {}
  int Next() override { return dice_.Below(32768); }

 private:
  Dice& dice_;
};

// The planner's dialogs answered without showing them: Cancel, or an answer
// the dialog could give. The list editors change nothing here; their real
// dialogs are worked when these are not installed.
class RandomPlannerDialogs : public DurationDialog,
                             public ByWhenDialog,
                             public MoveBlockDialog,
                             public BlockSchedulerDialog,
                             public OutcomeDialog,
                             public SelectOutcomeDialog,
                             public SelectPurposeDialog,
                             public OutcomeListDialog,
                             public PurposeListDialog {
 public:
  RandomPlannerDialogs(Dice& dice, EventLog& log) : dice_(dice), log_(log) {}

  std::optional<TimeSpan> AskDuration(TimeSpan preset) override;
  std::optional<Time> AskByWhen(Time preset) override;
  std::optional<MoveBlockChoice> AskWhereTo(const MoveBlockChoice& preset) override;
  bool RunScheduler(Plan& plan, CVELMBlock& block, bool weekly, Time date) override;
  std::optional<OutcomeTexts> EditOutcome(const OutcomeTexts& preset, OutcomeDialogTitle title) override;
  std::optional<int> SelectOutcome(const COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) override;
  std::optional<int> SelectPurpose(const CPurposeList& purposes) override;
  void EditOutcomeList(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) override;
  void EditPurposeList(CPurposeList& purposes) override;

 private:
  bool Cancelled(const char* dialog);

  Dice& dice_;
  EventLog& log_;
};

}  // namespace velm::monkey
