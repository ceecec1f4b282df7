#pragma once

#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/ui.h"

namespace velm::palm {

// The profile entry of section "Version 1.0" that remembers the Palm user folder.
inline constexpr const char* kPalmEntry = "Palm";
// Where the Palm Desktop software keeps the folder of its users.
inline constexpr const char* kPalmDesktopSection = "Core";
inline constexpr const char* kPalmDesktopPathEntry = "Path";

inline constexpr const char* kNotAPalmUserMessage =
    "A valid Palm III(TM) Organizer user for VELM synchronization was not selected.\n"
    "A user must have address.dat, datebook.dat, and memopad.dat files.";

// A Palm user folder holds some ".dat" file in each of its subfolders
// "address", "datebook" and "memopad".
bool IsPalmUserFolder(const std::string& folder);

// Lets the user pick a Palm user folder; the screens show the dialog.
class PalmUserChooser {
 public:
  virtual ~PalmUserChooser() = default;
  // The chosen user folder, empty when the user cancels.
  virtual std::string ChooseUserFolder() = 0;
};

// The three file paths of the remembered Palm user: all set or all empty.
class CPalmFiles {
 public:
  // Without asking: from the profile entry, when it names a Palm user folder.
  explicit CPalmFiles(const Profile& settings);
  // With asking: the user's choice, which is remembered in the profile;
  // a cancelled choice leaves the profile as it was and gives no paths.
  CPalmFiles(Profile& settings, PalmUserChooser& chooser);

  std::string GetAddressPath() const { return addressPath_; }
  std::string GetDatebookPath() const { return datebookPath_; }
  std::string GetMemopadPath() const { return memopadPath_; }
  bool HasPaths() const { return !addressPath_.empty(); }

 private:
  void BuildPaths(const std::string& userFolder);

  std::string addressPath_;
  std::string datebookPath_;
  std::string memopadPath_;
};

// The Palm Desktop folder as its own settings name it (group "Core", value "Path").
std::string ReadPalmDesktopFolder(const Profile& palmDesktopSettings);

// Names of the Palm user folders directly inside the Palm Desktop folder, sorted.
std::vector<std::string> ListPalmUsers(const std::string& desktopFolder);

// "Find User...": a file two levels below a user folder names that user.
struct FoundPalmUser {
  std::string candidateFolder;  // the chosen file's folder's parent
  bool valid = false;           // the candidate is a Palm user folder
  std::string parentFolder;     // when valid: the folder that holds the user's folder
  std::string userName;         // when valid: the user folder's name
};
FoundPalmUser FindPalmUserByFile(const std::string& chosenFile);

// The open-file dialog of "Find User...".
FileDialogRequest PalmUserFileRequest();

// OK in the dialog: the base folder joined with the text of the user list.
std::string JoinUserFolder(const std::string& baseFolder, const std::string& userName);

}  // namespace velm::palm
