/*
 * Answers the program's message boxes, file dialogs, pop-up menus, print dialogs and planner
 * dialogs at random, so that a run goes on without anyone at the screen. Each answer is drawn from
 * the shared dice, written to the event log and returned to the caller as if a user had given it.
 * The draws share one sequence, so adding, dropping or reordering one changes the answers that
 * follow it. Once finishing is set, message boxes and file dialogs stop drawing and give fixed
 * answers.
 */
#include "tests/monkey/random_answers.h"

#include <QDir>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "core/block_scheduler.h"
#include "core/text_lists.h"
#include "core/velm_block.h"
#include "core/velm_doc.h"
#include "framework/chooser_dates.h"
#include "projects/project_list.h"

namespace velm::monkey {
namespace {

// The order inside each list matters: while finishing, Message takes the first entry, so the
// answer that goes ahead (OK, Yes, Retry) must stay in front. No list is empty, which both front()
// and the draw need.
std::vector<Answer> AnswersOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return {Answer::Ok};
    case MessageButtons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case MessageButtons::YesNo: return {Answer::Yes, Answer::No};
    case MessageButtons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::RetryCancel: return {Answer::Retry, Answer::Cancel};
  }
  return {Answer::Ok};
}

const char* NameOf(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Retry: return "Retry";
  }
  return "?";
}

// The folder's files by name, those with the extension first.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension, bool withExtension) {
  std::vector<std::string> files;
  // Sorted by name, so that a drawn position means the same file whenever the folder holds the
  // same names.
  const QDir dir(QString::fromStdString(folder));
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    // The flag picks one of two groups: true keeps the names that end in the extension, false
    // keeps the rest. Case is ignored, so PLAN.KVX counts as a .kvx file.
    if (name.endsWith(QString::fromStdString(extension), Qt::CaseInsensitive) == withExtension) {
      files.push_back(dir.filePath(name).toStdString());
    }
  }
  return files;
}

// A disabled entry hides its whole submenu, and an entry with a submenu gives only what is inside
// it. Command 0 is left out because TrackPopup returns 0 for a dismissed menu. The pointers lead
// into the caller's items, which must outlive the list.
void CollectEnabled(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& into) {
  for (const MenuItem& item : items) {
    if (item.separator || !item.enabled) continue;
    if (!item.submenu.empty()) {
      CollectEnabled(item.submenu, into);
    } else if (item.command != 0) {
      into.push_back(&item);
    }
  }
}

// Null when no document is open; callers must check before they use it.
const Plan* OpenPlan() {
  const CVELMDoc* doc = CVELMDoc::GetDoc();
  return doc ? &doc->plan() : nullptr;
}

}  // namespace

Answer RandomUi::Message(const std::string& text, const std::string&, MessageButtons buttons, MessageIcon) {
  const std::vector<Answer> answers = AnswersOf(buttons);
  const Answer answer = finishing_ ? answers.front() : dice_.Pick(answers);
  log_.Detail("message \"" + Shown(text) + "\" -> " + NameOf(answer));
  return answer;
}

std::optional<std::string> RandomUi::OpenFile(const FileDialogRequest& request) {
  return ChooseFile(false, request);
}

std::optional<std::string> RandomUi::SaveFile(const FileDialogRequest& request) { return ChooseFile(true, request); }

std::optional<std::string> RandomUi::ChooseFile(bool save, const FileDialogRequest& request) {
  const std::string extension = request.defaultExtension.empty() ? ".kvx" : request.defaultExtension;
  // The number goes up on every call, even one that ends in Cancel, so this object does not offer
  // the same new name twice. The extension must bring its own dot, as it is simply appended.
  const std::string newFile = folder_ + "/file-" + std::to_string(++newFiles_) + extension;
  std::optional<std::string> chosen;
  if (finishing_) {
    // While finishing, saving gets a fresh name and opening is cancelled.
    if (save) chosen = newFile;
  } else {
    const int roll = dice_.Below(100);
    const std::vector<std::string> matching = FilesIn(folder_, extension, true);
    const std::vector<std::string> others = FilesIn(folder_, extension, false);
    // With both kinds of file present, 20 rolls in 100 cancel, 35 take a matching file, 10 another
    // file and 35 a new name. An empty group passes its rolls on: a roll of 30 with no matching
    // file takes one of the others, or a new name if there are none either.
    if (roll < 20) {
      chosen = std::nullopt;
    } else if (roll < 55 && !matching.empty()) {
      chosen = dice_.Pick(matching);
    } else if (roll < 65 && !others.empty()) {
      chosen = dice_.Pick(others);
    } else {
      chosen = newFile;
    }
  }
  log_.Detail(std::string(save ? "save" : "open") + " file \"" + request.title + "\" " + request.filter + " -> " +
              (chosen ? *chosen : "Cancel"));
  return chosen;
}

int RandomMenus::TrackPopup(const PopupMenu& menu, MenuPoint) {
  std::vector<const MenuItem*> entries;
  CollectEnabled(menu.items, entries);
  // An empty menu is dismissed without a draw; otherwise one in five is.
  if (entries.empty() || dice_.Percent(20)) {
    log_.Detail("pop-up menu of " + std::to_string(entries.size()) + " entries -> dismissed");
    return 0;
  }
  const MenuItem& chosen = *dice_.Pick(entries);
  log_.Detail("pop-up menu of " + std::to_string(entries.size()) + " entries -> \"" + Shown(chosen.text) + "\"");
  return chosen.command;
}

bool RandomPrintDialogs::ChoosePrinter(QPrinter& printer) {
  if (dice_.Percent(15)) {
    log_.Detail("print dialog -> Cancel");
    return false;
  }
  if (dice_.Percent(20)) {
    const int from = dice_.Between(1, 3);
    // Counted on from the first page, so the range cannot run backwards: from 3 with a draw of 10
    // prints pages 3 to 13.
    const int to = from + dice_.Below(25);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(from, to);
    log_.Detail("print dialog -> pages " + std::to_string(from) + " to " + std::to_string(to));
  } else {
    printer.setPrintRange(QPrinter::AllPages);
    // Page numbers of 0 mean that no range is set; this clears one that the printer object may
    // still carry.
    printer.setFromTo(0, 0);
    log_.Detail("print dialog -> all pages");
  }
  return true;
}

void RandomPrintDialogs::SetUpPrinter(QPrinter&) { log_.Detail("print setup -> OK"); }

// Draws and logs the Cancel for the planner dialogs below. It comes before the draws for the
// answer itself, so a cancelled dialog uses up just this one.
bool RandomPlannerDialogs::Cancelled(const char* dialog) {
  if (!dice_.Percent(25)) return false;
  log_.Detail(std::string(dialog) + " -> Cancel");
  return true;
}

std::optional<TimeSpan> RandomPlannerDialogs::AskDuration(TimeSpan) {
  if (Cancelled("duration")) return std::nullopt;
  // Mostly everyday values below 100; one in ten may be anything below 100000, to try long
  // durations.
  const int value = dice_.Percent(90) ? dice_.Below(100) : dice_.Below(100000);
  // The cast needs the units to be numbered 0 to 3; a unit added later is not drawn until the 4 is
  // raised.
  const auto unit = static_cast<chooser::DurationUnit>(dice_.Below(4));
  const TimeSpan duration = chooser::DurationFromField(value, unit);
  log_.Detail("duration -> " + std::to_string(duration) + " s");
  return duration;
}

std::optional<Time> RandomPlannerDialogs::AskByWhen(Time preset) {
  if (Cancelled("by when")) return std::nullopt;
  const Time date = AddDays(preset, dice_.Between(-400, 400));
  log_.Detail("by when -> day " + std::to_string(date));
  return date;
}

std::optional<MoveBlockChoice> RandomPlannerDialogs::AskWhereTo(const MoveBlockChoice& preset) {
  if (Cancelled("move block")) return std::nullopt;
  // Starts from the preset, so a field that is not drawn below keeps the caller's value.
  MoveBlockChoice choice = preset;
  choice.target = static_cast<BlockTarget>(dice_.Below(3));
  const Time day = AddDays(GetToday(), dice_.Between(-60, 60));
  // A weekly block is filed under the key of its week, not under the drawn day.
  choice.date = choice.target == BlockTarget::Weekly ? WeekKey(day) : day;
  const Plan* plan = OpenPlan();
  // Without an open plan or without projects, the preset's project id stays.
  if (choice.target == BlockTarget::Project && plan && plan->projects.GetCount() > 0) {
    choice.projectId = plan->projects.GetIdAt(dice_.Below(plan->projects.GetCount()));
  }
  log_.Detail("move block -> target " + std::to_string(static_cast<int>(choice.target)) + " day " +
              std::to_string(choice.date) + " project " + std::to_string(choice.projectId));
  return choice;
}

bool RandomPlannerDialogs::RunScheduler(Plan& plan, CVELMBlock& block, bool weekly, Time date) {
  if (Cancelled("block scheduler")) return false;
  const auto commit = static_cast<block_scheduler::Commit>(dice_.Below(4));
  // Unlike the other answers, this one changes the plan itself, as the scheduler would. The marks
  // are set before the commit, and the texts handed to it are read from the block after marking. A
  // Cancel above leaves plan and block untouched.
  block.MarkCommittedActions(plan.actions, weekly, date);
  block_scheduler::CommitBlock(plan, block, weekly, date, commit, block_scheduler::ShownTexts(block));
  log_.Detail("block scheduler -> commit button " + std::to_string(static_cast<int>(commit)));
  return true;
}

std::optional<OutcomeTexts> RandomPlannerDialogs::EditOutcome(const OutcomeTexts&, OutcomeDialogTitle) {
  if (Cancelled("outcome")) return std::nullopt;
  // Braces fix the order of the two draws from left to right; as plain function arguments they
  // could run in either order and give other texts for the same seed.
  OutcomeTexts texts{RandomText(dice_), RandomText(dice_)};
  log_.Detail("outcome -> \"" + Shown(texts.fullText) + "\" / \"" + Shown(texts.nickName) + "\"");
  return texts;
}

std::optional<int> RandomPlannerDialogs::SelectOutcome(const COutcomeListStore& store, std::int32_t keyA,
                                                       std::int32_t keyB) {
  // Counts the lines the picker would show for these keys, so the answer is a position among those
  // lines.
  const int count = static_cast<int>(PickerLines(store, keyA, keyB).size());
  // An empty picker gives no answer, and neither draws nor logs.
  if (count == 0 || Cancelled("select outcome")) return std::nullopt;
  const int chosen = dice_.Below(count);
  log_.Detail("select outcome -> " + std::to_string(chosen) + " of " + std::to_string(count));
  return chosen;
}

std::optional<int> RandomPlannerDialogs::SelectPurpose(const CPurposeList& purposes) {
  const int count = static_cast<int>(PickerLines(purposes).size());
  if (count == 0 || Cancelled("select purpose")) return std::nullopt;
  const int chosen = dice_.Below(count);
  log_.Detail("select purpose -> " + std::to_string(chosen) + " of " + std::to_string(count));
  return chosen;
}

void RandomPlannerDialogs::EditOutcomeList(COutcomeListStore&, std::int32_t, std::int32_t) {
  log_.Detail("outcome list -> Close");
}

void RandomPlannerDialogs::EditPurposeList(CPurposeList&) { log_.Detail("purpose list -> Close"); }

}  // namespace velm::monkey
