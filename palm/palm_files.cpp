/*
 * Finds Palm user folders on disk and derives the three data file paths from one of them.
 * IsPalmUserFolder is the shared test behind the remembered folder, the user list and the search
 * by file. BuildPaths sets the three paths together, which lets HasPaths look at just one. Folders
 * that cannot be opened count as holding nothing instead of raising an error.
 */
#include "palm/palm_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace velm::palm {
namespace {

namespace fs = std::filesystem;

bool EndsWithDat(const std::string& name) {
  // Without this check the subtraction below would wrap around for names shorter than four
  // characters.
  if (name.size() < 4) return false;
  std::string ending = name.substr(name.size() - 4);
  // The unsigned char parameter matters because tolower is undefined for negative values other
  // than EOF.
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ending == ".dat";
}

bool HoldsDatFile(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return false;
  for (const auto& entry : entries) {
    std::error_code typeError;
    if (entry.is_regular_file(typeError) && EndsWithDat(entry.path().filename().string())) return true;
  }
  return false;
}

// Turns "/palm/ann//" into "/palm/ann" but leaves a lone "/" standing, as that is the root.
std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

bool IsPalmUserFolder(const std::string& folder) {
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) return false;
  const fs::path base(folder);
  // Any .dat file satisfies a subfolder, so passing does not prove that the exact names composed
  // by BuildPaths are there.
  return HoldsDatFile(base / "address") && HoldsDatFile(base / "datebook") && HoldsDatFile(base / "memopad");
}

CPalmFiles::CPalmFiles(const Profile& settings) {
  const std::string folder = settings.GetString(kSettingsSection, kPalmEntry);
  // A remembered folder that no longer passes leaves the paths empty and the profile entry as it
  // was.
  if (!folder.empty() && IsPalmUserFolder(folder)) BuildPaths(folder);
}

CPalmFiles::CPalmFiles(Profile& settings, PalmUserChooser& chooser) {
  const std::string folder = chooser.ChooseUserFolder();
  if (folder.empty()) return;
  BuildPaths(folder);
  settings.WriteString(kSettingsSection, kPalmEntry, folder);
}

void CPalmFiles::BuildPaths(const std::string& userFolder) {
  const std::string base = StripTrailingSlashes(userFolder) + "/";
  addressPath_ = base + "address/address.dat";
  datebookPath_ = base + "datebook/datebook.dat";
  memopadPath_ = base + "memopad/memopad.dat";
}

std::string ReadPalmDesktopFolder(const Profile& palmDesktopSettings) {
  return palmDesktopSettings.GetString(kPalmDesktopSection, kPalmDesktopPathEntry);
}

std::vector<std::string> ListPalmUsers(const std::string& desktopFolder) {
  std::vector<std::string> users;
  if (desktopFolder.empty()) return users;
  std::error_code error;
  fs::directory_iterator entries(desktopFolder, error);
  if (error) return users;
  for (const auto& entry : entries) {
    if (IsPalmUserFolder(entry.path().string())) users.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order, so the names are sorted here.
  std::sort(users.begin(), users.end());
  return users;
}

FoundPalmUser FindPalmUserByFile(const std::string& chosenFile) {
  FoundPalmUser found;
  const fs::path file(chosenFile);
  // For "/palm/ann/memopad/memo.dat" the candidate is "/palm/ann", which splits into the parent
  // "/palm" and the user "ann".
  found.candidateFolder = file.parent_path().parent_path().string();
  found.valid = IsPalmUserFolder(found.candidateFolder);
  if (found.valid) {
    // With a slash at the end, filename() would be empty and the user would have no name.
    const fs::path candidate(StripTrailingSlashes(found.candidateFolder));
    found.parentFolder = candidate.parent_path().string();
    found.userName = candidate.filename().string();
  }
  return found;
}

FileDialogRequest PalmUserFileRequest() {
  FileDialogRequest request;
  // Pairs of label and pattern divided by bars, closed by a double bar.
  request.filter = "address.dat|address.dat|datebook.dat|datebook.dat|memopad.dat|memopad.dat|*.dat|*.dat||";
  request.defaultExtension = ".dat";
  request.fileName = "*.dat";
  return request;
}

std::string JoinUserFolder(const std::string& baseFolder, const std::string& userName) {
  return baseFolder + "/" + userName;
}

}  // namespace velm::palm
