#include "core/velm_doc.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/file_messages.h"
#include "platform/file_io.h"

namespace {

CVELMDoc* mainWindowDocument = nullptr;
CVELMDoc* currentDocument = nullptr;

const velm::FileDialogRequest& PlanFileDialog() {
  static const velm::FileDialogRequest request{"Velm Wendrel Files (*.kvx)|*.KVX||", ".KVX", "", "", true};
  return request;
}

}  // namespace

CVELMDoc::CVELMDoc(velm::Ui& ui, velm::Profile& profile)
    : dailyDate(velm::GetToday()), weeklyDate(velm::WeekKey(velm::GetToday())), ui_(ui), profile_(profile) {}

CVELMDoc::~CVELMDoc() {
  // The window that could report a failed backup is gone by now.
  backup_.Finish();
  if (mainWindowDocument == this) mainWindowDocument = nullptr;
  if (currentDocument == this) currentDocument = nullptr;
}

CVELMDoc* CVELMDoc::GetDoc() { return mainWindowDocument; }
void CVELMDoc::SetMainWindowDocument(CVELMDoc* doc) { mainWindowDocument = doc; }
CVELMDoc* CVELMDoc::CurrentDocument() { return currentDocument; }

std::string CVELMDoc::GetTitle() const {
  if (path_.empty()) return "Untitled";
  return path_.substr(path_.find_last_of('/') + 1);
}

bool CVELMDoc::FileNew() {
  if (!SaveModified()) return false;
  return OnNewDocument();
}

bool CVELMDoc::FileOpen() {
  velm::FileDialogRequest request = PlanFileDialog();
  request.overwritePrompt = false;
  const auto chosen = ui_.OpenFile(request);
  return chosen && OpenFile(*chosen);
}

bool CVELMDoc::OpenFile(const std::string& path) {
  if (!path_.empty() && path == path_) return true;
  if (!SaveModified()) return false;
  if (!OnOpenDocument(path)) return false;
  path_ = path;
  return true;
}

void CVELMDoc::ReadAhead(const std::string& path) {
  readAhead_.reset();
  // Without a thread of its own the plan is read when it is opened.
  try {
    readAhead_.emplace(path);
  } catch (const std::system_error&) {
  }
}

PlanFileRead CVELMDoc::ReadPlan(const std::string& path) {
  readAheadEnding_.reset();
  std::optional<PlanReadAhead> ahead = std::exchange(readAhead_, std::nullopt);
  if (ahead && ahead->path() == path) {
    PlanFileRead read = ahead->Take();
    // The plan shows without waiting for the thread to end.
    readAheadEnding_ = std::move(ahead);
    return read;
  }
  ahead.reset();
  return ReadAndLoadPlan(path);
}

bool CVELMDoc::FileSave() {
  // A plan file that is read-only or gone is saved where the user says,
  // instead of failing or quietly making the file again.
  if (path_.empty() || !velm::IsWritableFile(path_)) return SaveAs();
  return OnSaveDocument(path_);
}

bool CVELMDoc::SaveAs() {
  velm::FileDialogRequest request = PlanFileDialog();
  request.fileName = path_;
  const auto chosen = ui_.SaveFile(request);
  if (!chosen || !OnSaveDocument(*chosen)) return false;
  path_ = *chosen;
  return true;
}

bool CVELMDoc::OnNewDocument() {
  printOption = 0;
  const auto chosen = ui_.SaveFile(PlanFileDialog());
  if (!chosen) return false;
  DeleteContents();
  // An existing file is emptied by the first save, not here, so choosing it
  // by mistake loses nothing until the user saves.
  velm::CreateEmptyFile(*chosen);
  path_ = *chosen;
  modified_ = true;
  currentDocument = this;
  return true;
}

bool CVELMDoc::OnOpenDocument(const std::string& path) {
  FinishBackup();
  loadedPath_ = path;
  auto [read, loaded, unexpectedFormat] = ReadPlan(path);
  if (read.error) {
    ui_.Message(velm::ReadFailureMessage(*read.error), {}, velm::MessageButtons::Ok, velm::MessageIcon::Warning);
    return false;
  }
  if (unexpectedFormat) {
    ui_.Message(velm::kUnexpectedFileFormat, {}, velm::MessageButtons::Ok, velm::MessageIcon::Warning);
    return false;
  }
  velm::FileSnapshot& file = read.file;
  if (file.size() == 0) {
    DeleteContents();
  } else {
    lastFileSize_ = file.size();
    plan_ = std::move(loaded.plan);
    TellPlanReplaced();
    if (loaded.nextMustOutcomeId) nextMustOutcomeId = *loaded.nextMustOutcomeId;
    // Older plans keep no counter: new must outcomes must still not take a stored id.
    nextMustOutcomeId = std::max(nextMustOutcomeId, plan_.areas.HighestMustOutcomeId() + 1);
    showNickNames = loaded.showNickNames;
    actionView = loaded.actionView;
    WriteBackupCopy(std::move(file), loaded.readAsWritten && nextMustOutcomeId == loaded.nextMustOutcomeId);
  }
  velm::RemoveSaveLeftovers(path);
  printOption = 0;
  modified_ = true;
  currentDocument = this;
  return true;
}

bool CVELMDoc::OnSaveDocument(const std::string& path) {
  FinishBackup();
  TakeTypedText();
  profile_.WriteInt(velm::kSettingsSection, "Plan on disk", 1);
  profile_.WriteString(velm::kSettingsSection, "Plan path", path);
  if (plan_.journal.RemoveEmptyEntries() > 0) {
    for (PlanRecordHolder* holder : recordHolders_) holder->JournalEntriesDropped();
  }
  const std::vector<std::uint8_t> bytes = SavePlan();
  // The plan alone is saved through a link: its user put it there.
  if (const auto error = velm::WriteFileAtomically(path, bytes, std::nullopt, velm::AtLink::WriteThrough)) {
    ReportWriteFailure(*error);
    ui_.Message(velm::kSaveFailed);
    return false;
  }
  lastFileSize_ = bytes.size();
  modified_ = false;
  return true;
}

bool CVELMDoc::SaveModified() {
  if (path_.empty()) return !modified_ || SaveAs();
  return OnSaveDocument(path_);
}

void CVELMDoc::DeleteContents() {
  FinishBackup();
  // The area counter and the areas the ZUVI screens show outlive a cleared plan.
  CAreaOfManagementList areas = std::move(plan_.areas);
  areas.RemoveAll();
  // The decision and assessment id counters carry on as well, and the
  // contact list keeps its current index.
  CDecisionList decisions = std::move(plan_.decisions);
  decisions.RemoveAll();
  CAssessmentList assessments = std::move(plan_.assessments);
  assessments.RemoveAll();
  CContactList contacts = std::move(plan_.contacts);
  contacts.RemoveAll();
  plan_ = Plan{};
  plan_.areas = std::move(areas);
  plan_.decisions = std::move(decisions);
  plan_.assessments = std::move(assessments);
  plan_.contacts = std::move(contacts);
  TellPlanReplaced();
}

void CVELMDoc::TellPlanReplaced() {
  LoadQuickCapture();
  for (PlanRecordHolder* holder : recordHolders_) holder->PlanReplaced();
}

void CVELMDoc::SetQuickCapturePad(QuickCapturePad* pad) {
  pad_ = pad;
  LoadQuickCapture();
}

void CVELMDoc::TakeTypedText() {
  if (pad_) plan_.quickCapturePad = pad_->PadText();
  for (PlanRecordHolder* holder : recordHolders_) holder->HandOverTypedText();
}

void CVELMDoc::LoadQuickCapture() {
  if (pad_) pad_->SetPadText(plan_.quickCapturePad);
}

void CVELMDoc::ShowFindDialog(const std::function<std::unique_ptr<ModelessDialog>()>& make) {
  if (!findDialog_) findDialog_ = make();
  if (findDialog_) findDialog_->Show();
}

DocumentSettings CVELMDoc::Settings() const { return {nextMustOutcomeId, showNickNames, actionView}; }

std::vector<std::uint8_t> CVELMDoc::Room() const {
  // Room that is never written to costs no memory: be generous.
  std::vector<std::uint8_t> room;
  room.reserve(lastFileSize_ + lastFileSize_ / 4 + (1 << 16));
  return room;
}

std::vector<std::uint8_t> CVELMDoc::SavePlan(PlanCopy copy) const {
  return WritePlanFile(plan_, Settings(), copy, Room());
}

void CVELMDoc::ReportWriteFailure(const velm::FileError& error) {
  ui_.Message(velm::WriteFailureMessage(error), {}, velm::MessageButtons::Ok, velm::MessageIcon::Warning);
}

CAction* CVELMDoc::AddTopGoal() {
  CAction* goal = plan_.actions.NewAction();
  plan_.topGoals.push_back(goal->id);
  return goal;
}

CAction* CVELMDoc::GetTopGoal(int index) {
  if (index < 0 || index >= GetTopGoalCount()) return nullptr;
  return plan_.actions.FindById(plan_.topGoals[index]);
}

void CVELMDoc::RemoveTopGoal(int index) {
  if (index < 0 || index >= GetTopGoalCount()) return;
  plan_.topGoals.erase(plan_.topGoals.begin() + index);
}
