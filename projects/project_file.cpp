/*
 * Turns one project into a self-contained byte archive and back, and runs the export and import
 * commands around that. Writer and reader walk the same fields in the same order, with the file's
 * version deciding which sections the reader expects, so a change to one needs the matching change
 * in the other. Lists are stored as a count followed by the records. Import reads the bytes twice,
 * first into a throwaway plan and then into the open one, and lets the project list create the
 * project in between.
 */
#include "projects/project_file.h"

#include <algorithm>
#include <string>

#include "core/exchange_file_io.h"
#include "core/file_header.h"
#include "core/plan.h"
#include "platform/rtf_to_plain.h"

namespace velm {

namespace {

constexpr const char* kFilter = "Velm Project Files|*.wzt||";
constexpr const char* kExtension = ".wzt";
// The reader compares the file's version with these to know which sections are present. A version
// 140 file, for example, has the flash report and the texts, stored as plain text, but no game
// plans; a version 130 file has the texts without the flash report.
constexpr int kFirstVersionWithFlashReport = 131;
constexpr int kFirstVersionWithTexts = 130;
constexpr int kFirstVersionWithGamePlans = 161;
constexpr int kFirstVersionWithRichTexts = 147;
// Smallest stored forms, so that a damaged count fails before anything is made.
constexpr std::size_t kMinActionBytes = 43;
constexpr std::size_t kMinBlockBytes = 49;
constexpr std::size_t kMinStringBytes = 1;
constexpr std::size_t kMinGamePlanBytes = 24;

// Ids whose action is no longer in the store are dropped, and the order of the rest is kept.
std::vector<const CAction*> ExistingActions(const IdList& ids, const CActionStore& actions) {
  std::vector<const CAction*> found;
  for (const std::int32_t id : ids) {
    if (const CAction* action = actions.FindById(id)) found.push_back(action);
  }
  return found;
}

void WriteActions(ArchiveWriter& archive, const IdList& ids, const CActionStore& actions) {
  // The records are gathered before the count is written, because the reader trusts the count: ids
  // 4, 9 and 12 with 9 gone must give a count of 2, not 3.
  const auto written = ExistingActions(ids, actions);
  archive.WriteCount(written.size());
  for (const CAction* action : written) action->Save(archive);
}

template <class Entries>
void WriteTexts(ArchiveWriter& archive, int count, const Entries& entryAt) {
  archive.WriteCount(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) archive.WriteString(entryAt(i)->text);
}

template <class AddAction>
void ReadActions(ArchiveReader& archive, int version, const AddAction& addAction) {
  const std::size_t count = archive.ReadCount(kMinActionBytes);
  for (std::size_t i = 0; i < count; ++i) {
    CAction* action = addAction();
    // The id given by the store is put back after Load, so that an id from the file can neither
    // clash with an action already in this plan nor break the project's link to the new one.
    const std::int32_t freshId = action->id;
    action->Load(archive, version, 0);
    action->id = freshId;
  }
}

template <class AddEntry>
void ReadTexts(ArchiveReader& archive, int version, const AddEntry& addEntry) {
  const std::size_t count = archive.ReadCount(kMinStringBytes);
  for (std::size_t i = 0; i < count; ++i) {
    // The text is read before its entry is added, so a read that throws leaves no empty entry
    // behind.
    std::string text = archive.ReadString();
    addEntry()->text = version >= kFirstVersionWithRichTexts ? RtfToPlainText(text) : std::move(text);
  }
}

// Names are compared exactly. With duplicates the one latest in the list wins; null means the name
// is free.
const CVELMProject* LastProjectNamed(const CProjectList& projects, const std::string& name) {
  const CVELMProject* found = nullptr;
  for (int i = 0; i < projects.GetCount(); ++i) {
    if (projects.GetAt(i)->name == name) found = projects.GetAt(i);
  }
  return found;
}

// Lets the project list make the imported project, so that it takes the
// list's next number, joins at the end and becomes current.
class ImportedProjectSettings : public ProjectDialog {
 public:
  // Keeps a reference, so the project passed in must outlive this object.
  explicit ImportedProjectSettings(const CVELMProject& read) : read_(read) {}
  std::optional<ProjectSettings> AskProject(const ProjectSettings& preset) override {
    // Starting from the preset keeps what the file does not carry, such as the area links, at the
    // values the list proposed.
    ProjectSettings settings = preset;
    settings.name = read_.name;
    settings.weeks = read_.weeks;
    settings.start = read_.start;
    return settings;
  }

 private:
  const CVELMProject& read_;
};

}  // namespace

std::vector<std::uint8_t> WriteProjectFile(CVELMProject& project, const Plan& plan, GamePlanContents contents) {
  ArchiveWriter archive;
  WriteFileHeader(archive);
  archive.WriteString(project.name);
  archive.WriteInt(project.weeks);
  archive.WriteTime(project.start);
  archive.WriteString(project.flashReport);
  archive.WriteTime(project.flashReportTime);
  archive.WriteString(project.ultimateOutcome);
  archive.WriteString(project.ultimatePurpose);
  WriteActions(archive, project.communicationIds, plan.actions);
  WriteActions(archive, project.captureIds, plan.actions);
  std::vector<const CVELMBlock*> blocks;
  for (const std::int32_t id : project.blockIds) {
    // Blocks that no longer exist are left out before counting, as with the actions.
    if (const CVELMBlock* block = plan.blocks.FindBlock(id)) blocks.push_back(block);
  }
  archive.WriteCount(blocks.size());
  for (const CVELMBlock* block : blocks) block->SaveWithActions(archive, plan.actions);
  WriteTexts(archive, project.GetNumberedTextCount(), [&](int i) { return project.GetNumberedText(i); });
  WriteTexts(archive, project.GetProjectItemCount(), [&](int i) { return project.GetProjectItem(i); });
  archive.WriteCount(static_cast<std::size_t>(project.GetGamePlanCount()));
  for (int i = 0; i < project.GetGamePlanCount(); ++i) {
    const CGamePlan& gamePlan = *project.GetGamePlan(i);
    archive.WriteTime(gamePlan.weekDate);
    if (contents == GamePlanContents::Full) {
      gamePlan.Save(archive);
    } else {
      // The week's date and an empty plan are still written, so the reader needs no separate case
      // for this kind of export.
      gamePlan.SaveEmpty(archive);
    }
  }
  return archive.TakeBytes();
}

void ReadProjectFile(std::span<const std::uint8_t> bytes, CVELMProject& project, Plan& plan) {
  ArchiveReader archive(bytes);
  const int version = ReadFileHeader(archive, FileKind::BlockOrProject);
  project.name = archive.ReadString();
  project.weeks = archive.ReadInt();
  // Checked as soon as it is read, so that nothing joins the plan's stores for a file with
  // impossible weeks.
  if (project.weeks < 1 || project.weeks > kMaxProjectWeeks) {
    throw ArchiveError(ArchiveError::Kind::BadSchema, "project weeks out of range");
  }
  project.start = archive.ReadTime();
  if (version >= kFirstVersionWithFlashReport) {
    project.flashReport = archive.ReadString();
    project.flashReportTime = archive.ReadTime();
  }
  project.ultimateOutcome = archive.ReadString();
  project.ultimatePurpose = archive.ReadString();
  ReadActions(archive, version, [&] { return project.AddCommunication(plan.actions); });
  ReadActions(archive, version, [&] { return project.AddCapture(plan.actions); });
  const std::size_t blockCount = archive.ReadCount(kMinBlockBytes);
  for (std::size_t i = 0; i < blockCount; ++i) {
    CVELMBlock* block = project.AddNewBlock(plan.blocks, false);
    block->LoadWithActions(archive, version, plan.actions);
    // Comes after the load, since the schedule to be entered in the plan is the one read from the
    // file.
    block->RefreshScheduleLinks(plan);
  }
  if (version >= kFirstVersionWithTexts) {
    ReadTexts(archive, version, [&] { return project.AddNumberedText(); });
    ReadTexts(archive, version, [&] { return project.AddProjectItem(); });
  }
  if (version >= kFirstVersionWithGamePlans) {
    const std::size_t count = archive.ReadCount(kMinGamePlanBytes);
    // The date is read first because AddGamePlan needs it to make the plan; Load then continues
    // with the rest of that record.
    for (std::size_t i = 0; i < count; ++i) project.AddGamePlan(archive.ReadTime())->Load(archive, version);
  }
}

void ExportProject(Plan& plan, GamePlanContents contents, Ui& ui) {
  CVELMProject* project = plan.projects.GetCurrentProject();
  if (!project) return;
  FileDialogRequest request;
  request.filter = kFilter;
  request.defaultExtension = kExtension;
  request.fileName = ProposedFileName(project->name, kExtension);
  request.overwritePrompt = true;
  const auto path = ui.SaveFile(request);
  // A cancelled dialog and an empty path both end the export with nothing written.
  if (!path || path->empty()) return;
  WriteChosenFile(*path, WriteProjectFile(*project, plan, contents), ui);
}

bool ImportProject(Plan& plan, Ui& ui, ProjectView* view) {
  const auto bytes = AskAndReadFile(kFilter, kExtension, ui);
  if (!bytes) return false;

  // A trial read into an empty plan first: a damaged file or a cancelled
  // name question must leave the open plan exactly as it was.
  CVELMProject trial;
  try {
    // This plan is gone after the try block, so the ids held by the trial project lead nowhere.
    // Just its name, weeks and start are used later.
    Plan trialPlan;
    ReadProjectFile(*bytes, trial, trialPlan);
  } catch (const ArchiveError& error) {
    ReportUnreadableFile(error, ui);
    return false;
  }

  std::string name = trial.name;
  std::int32_t replacedId = -1;
  if (const CVELMProject* existing = LastProjectNamed(plan.projects, name)) {
    const Answer answer = ui.Message("There is already a project named \"" + name +
                                         "\". Would you like to replace this project with the one you are importing?",
                                     {}, MessageButtons::YesNoCancel, MessageIcon::None);
    if (answer == Answer::Cancel) return false;
    // Only the id is noted here. The old project is deleted once the new one is in place, so a
    // later return still leaves it in the list.
    if (answer == Answer::Yes) replacedId = existing->id;
    // The imported project joins beside the old one under a marked name: "Launch" becomes
    // "Launch*".
    if (answer == Answer::No) name += "*";
  }

  ImportedProjectSettings settings(trial);
  if (!plan.projects.NewProject(settings, nullptr)) return false;
  CVELMProject& project = *plan.projects.GetCurrentProject();
  // NewProject has already made a game plan for each week. Without this, the plans from the file
  // would be added behind them, giving 8 instead of 4 for a full four-week project.
  project.RemoveAllGamePlans();
  // The trial read succeeded on the same bytes, so this one cannot fail.
  ReadProjectFile(*bytes, project, plan);
  // The read has set the name from the file again, so the name settled above is restored.
  project.name = name;
  project.SetCurrentGamePlanIndex(0);
  if (replacedId != -1) plan.projects.DeleteById(replacedId);
  // NewProject was called without a view, so this is where the view learns of the import, after
  // the replaced project is gone.
  plan.projects.SetCurrentProject(project.id, view);
  return true;
}

}  // namespace velm
