// The copies of the plan: the automatic backup after a load and the full
// and private copies the user exports.
#include "core/file_messages.h"
#include "core/velm_doc.h"
#include "platform/file_io.h"

namespace {

// Only the name changes, in the plan's own folder: its last three
// characters become "bak", and a name shorter than that is "bak".
std::string BackupPath(const std::string& planPath) {
  constexpr std::size_t kReplaced = 3;
  const std::size_t slash = planPath.find_last_of('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (planPath.size() - name < kReplaced) return planPath.substr(0, name) + "bak";
  return planPath.substr(0, planPath.size() - kReplaced) + "bak";
}

}  // namespace

bool CVELMDoc::WriteCopy(const std::string& path, PlanCopy copy) {
  // The backup may be bound for the same file: the user's copy comes last.
  FinishBackup();
  // A copy the user believes exists but does not is worse than a message.
  if (const auto error = velm::WriteFileAtomically(path, SavePlan(copy))) {
    ReportWriteFailure(*error);
    return false;
  }
  return true;
}

// The backup is as private as the plan it copies; it stays writable for us,
// so the next open can renew it.
void CVELMDoc::WriteBackupCopy(velm::FileSnapshot file, bool readAsWritten) {
  FinishBackup();
  const std::string backup = BackupPath(loadedPath_);
  // A plan named like its own backup (life.bak, reopened to recover) is
  // never replaced by it.
  if (backup == loadedPath_ || file.IsAt(backup)) return;
  constexpr unsigned kOwnerWrite = 0200;
  std::optional<unsigned> permissions = velm::FilePermissions(loadedPath_);
  if (permissions) *permissions |= kOwnerWrite;
  // The file still holds the plan as loaded only where no other program
  // could write it since it was opened.
  if (readAsWritten && file.otherWriters() == velm::OtherWriters::KeptOut && file.Unchanged()) {
    backup_.Start(backup, std::move(file), permissions);
  } else {
    // The plan goes to the disk as it is written, a piece at a time, in
    // memory that serves again and again instead of fresh memory for all.
    constexpr std::size_t kPieceSize = std::size_t{1} << 20;
    velm::ChunkStream stream = backup_.StartStream(backup, permissions);
    WritePlanFile(
        plan_, Settings(), PlanCopy::Full, [&stream](std::vector<std::uint8_t> piece) { return stream.Put(std::move(piece)); },
        kPieceSize);
    stream.Finish();
  }
}

void CVELMDoc::FinishBackup() {
  if (const auto error = backup_.Finish()) ReportWriteFailure(*error);
}

bool CVELMDoc::CheckBackup() {
  if (backup_.pending() && !backup_.done()) return false;
  FinishBackup();
  return true;
}

void CVELMDoc::ExportCopy(PlanCopy copy) {
  const velm::FileDialogRequest request{"Velm Wendrel Files|*.kvx||", ".kvx", "", "", true};
  const auto chosen = ui_.SaveFile(request);
  if (!chosen || chosen->empty()) return;
  TakeTypedText();
  WriteCopy(*chosen, copy);
}

void CVELMDoc::ExportBackup() { ExportCopy(PlanCopy::Full); }
void CVELMDoc::ExportPrivate() { ExportCopy(PlanCopy::Private); }
