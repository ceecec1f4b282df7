/*
 * Keeps the dialog's map from user name to folder, filled from the desktop folder and extended by
 * FindUser, and checks the final choice in Accept.
 */
#include "palm/palm_user_choice.h"

#include "palm/palm_files.h"

namespace velm::palm {

PalmUserChoice::PalmUserChoice(const std::string& desktopFolder) : baseFolder_(desktopFolder) {
  for (const std::string& name : ListPalmUsers(desktopFolder)) folders_[name] = JoinUserFolder(desktopFolder, name);
}

std::vector<std::string> PalmUserChoice::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, folder] : folders_) names.push_back(name);
  return names;
}

std::optional<std::string> PalmUserChoice::FindUser(Ui& ui) {
  const auto file = ui.OpenFile(PalmUserFileRequest());
  if (!file) return std::nullopt;
  const FoundPalmUser found = FindPalmUserByFile(*file);
  // Moves even after a wrong pick, so a name typed next is looked for near the chosen file.
  baseFolder_ = found.valid ? found.parentFolder : found.candidateFolder;
  if (!found.valid) {
    ui.Message(kNotAPalmUserMessage);
    return std::nullopt;
  }
  // A listed user of the same name is replaced by the one just found.
  folders_[found.userName] = JoinUserFolder(found.parentFolder, found.userName);
  return found.userName;
}

std::optional<std::string> PalmUserChoice::Accept(const std::string& name, Ui& ui) const {
  const auto listed = folders_.find(name);
  // A listed name keeps its own folder; only an unlisted one is joined to the base folder.
  const std::string folder = listed != folders_.end() ? listed->second : JoinUserFolder(baseFolder_, name);
  if (name.empty() || !IsPalmUserFolder(folder)) {
    ui.Message(kNotAPalmUserMessage);
    return std::nullopt;
  }
  return folder;
}

}  // namespace velm::palm
