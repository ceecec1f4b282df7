// The copies of the plan: the automatic backup after a load and the full
// and private copies the user exports.
#include "core/file_messages.h"
#include "core/velm_doc.h"
#include "platform/file_io.h"

namespace {

std::string BackupPath(const std::string& planPath) {
  constexpr std::size_t kReplaced = 3;
  if (planPath.size() < kReplaced) return "bak";
  return planPath.substr(0, planPath.size() - kReplaced) + "bak";
}

}  // namespace

bool CVELMDoc::WriteCopy(const std::string& path, PlanCopy copy) {
  // A copy the user believes exists but does not is worse than a message.
  if (const auto error = velm::WriteFileAtomically(path, SavePlan(copy))) {
    ui_.Message(velm::WriteFailureMessage(*error), {}, velm::MessageButtons::Ok, velm::MessageIcon::Warning);
    return false;
  }
  return true;
}

void CVELMDoc::WriteBackupCopy() { WriteCopy(BackupPath(loadedPath_), PlanCopy::Full); }

void CVELMDoc::ExportCopy(PlanCopy copy) {
  const velm::FileDialogRequest request{"Velm Wendrel Files|*.kvx||", ".kvx", "", "", true};
  const auto chosen = ui_.SaveFile(request);
  if (!chosen || chosen->empty()) return;
  SaveQuickCapture();
  WriteCopy(*chosen, copy);
}

void CVELMDoc::ExportBackup() { ExportCopy(PlanCopy::Full); }
void CVELMDoc::ExportPrivate() { ExportCopy(PlanCopy::Private); }
