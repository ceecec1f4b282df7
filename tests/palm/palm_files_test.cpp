/*
 * Covers how the three Palm file paths are found: from the stored profile entry, from a user's
 * choice, from the list of users in the Palm Desktop folder, or from a file picked by hand.
 * MakeUser lays out user folders on disk for the cases that inspect them, and a MemoryProfile
 * stands in for the settings. A stored folder is checked on disk, while a freshly chosen one is
 * accepted and remembered as given.
 */
#include "palm/palm_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/memory_profile.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::TempFolder;

// Makes a user folder whose three subfolders each hold the given file names.
void MakeUser(const TempFolder& folder, const std::string& user, const std::vector<std::string>& datFiles) {
  // The order matters: datFiles[0] belongs to address, [1] to datebook and [2] to memopad. An
  // empty name leaves that subfolder without a file. One byte of content is enough because these
  // tests depend on names alone.
  const std::vector<std::string> subfolders{"address", "datebook", "memopad"};
  for (std::size_t i = 0; i < subfolders.size(); ++i) {
    std::filesystem::create_directories(folder.Path(user + "/" + subfolders[i]));
    if (i < datFiles.size() && !datFiles[i].empty()) folder.Write(user + "/" + subfolders[i] + "/" + datFiles[i], {1});
  }
}

// Answers the folder question without a dialog. An empty folder plays the part of the user
// cancelling.
class FixedChooser : public PalmUserChooser {
 public:
  explicit FixedChooser(std::string folder) : folder_(std::move(folder)) {}
  std::string ChooseUserFolder() override { return folder_; }

 private:
  std::string folder_;
};

TEST(PalmFiles, BuildsPathsOnlyForAFolderWithDatFilesInAllThreeSubfolders) {
  TempFolder folder;
  MakeUser(folder, "Smith", {"a.dat", "b.DAT", "c.dat"});
  MakeUser(folder, "NoMemos", {"address.dat", "datebook.dat", ""});
  MakeUser(folder, "TextOnly", {"address.dat", "datebook.txt", "memopad.dat"});
  struct Case {
    std::string entry;
    bool available;
  };
  // Smith passes with a.dat, b.DAT and c.dat: the extension counts in either case, the rest of the
  // name does not. The paths still end in the fixed names, such as address/address.dat, even
  // though no such file exists there.
  for (const Case& c : {Case{"", false}, Case{folder.Path("Smith"), true}, Case{folder.Path("NoMemos"), false},
                        Case{folder.Path("TextOnly"), false}, Case{folder.Path("Missing"), false}}) {
    MemoryProfile settings;
    settings.WriteString(kSettingsSection, kPalmEntry, c.entry);
    const CPalmFiles files(settings);
    EXPECT_EQ(files.HasPaths(), c.available) << c.entry;
    if (c.available) {
      EXPECT_EQ(files.GetAddressPath(), c.entry + "/address/address.dat");
      EXPECT_EQ(files.GetDatebookPath(), c.entry + "/datebook/datebook.dat");
      EXPECT_EQ(files.GetMemopadPath(), c.entry + "/memopad/memopad.dat");
    } else {
      EXPECT_EQ(files.GetMemopadPath(), "");
    }
  }
}

TEST(PalmFiles, AskingRemembersTheChoiceAndCancelLeavesTheProfile) {
  MemoryProfile settings;
  settings.WriteString(kSettingsSection, kPalmEntry, "/old");
  FixedChooser cancel("");
  // After a cancel there are no paths, although "/old" is still stored; the old entry is not used
  // as a fallback.
  EXPECT_FALSE(CPalmFiles(settings, cancel).HasPaths());
  EXPECT_EQ(settings.GetString(kSettingsSection, kPalmEntry), "/old");

  FixedChooser chosen("/palm/Smith");
  const CPalmFiles files(settings, chosen);
  EXPECT_EQ(files.GetDatebookPath(), "/palm/Smith/datebook/datebook.dat");
  EXPECT_EQ(settings.GetString(kSettingsSection, kPalmEntry), "/palm/Smith");
}

TEST(PalmFiles, ListsTheValidUsersOfThePalmDesktopFolderSorted) {
  TempFolder desktop;
  MakeUser(desktop, "Smith", {"address.dat", "datebook.dat", "memopad.dat"});
  // Brown is made after Smith, so the expected order has to come from sorting. Temp lacks the
  // three subfolders and is left out.
  MakeUser(desktop, "Brown", {"address.dat", "datebook.dat", "memopad.dat"});
  std::filesystem::create_directories(desktop.Path("Temp"));
  MemoryProfile palmDesktop;
  palmDesktop.WriteString(kPalmDesktopSection, kPalmDesktopPathEntry, desktop.Path(""));
  EXPECT_EQ(ListPalmUsers(ReadPalmDesktopFolder(palmDesktop)), (std::vector<std::string>{"Brown", "Smith"}));
  EXPECT_TRUE(ListPalmUsers(ReadPalmDesktopFolder(MemoryProfile())).empty());
}

TEST(PalmFiles, FindsTheUserTwoLevelsAboveAChosenFile) {
  TempFolder desktop;
  MakeUser(desktop, "Smith", {"address.dat", "datebook.dat", "memopad.dat"});
  const FoundPalmUser found = FindPalmUserByFile(desktop.Path("Smith/memopad/memopad.dat"));
  ASSERT_TRUE(found.valid);
  EXPECT_EQ(found.userName, "Smith");
  EXPECT_EQ(JoinUserFolder(found.parentFolder, found.userName), desktop.Path("Smith"));

  // Two levels above this path lies the desktop folder itself, which has no address, datebook and
  // memopad subfolders. The user name is then cleared as well.
  const FoundPalmUser wrong = FindPalmUserByFile(desktop.Path("Smith/memopad.dat"));
  EXPECT_FALSE(wrong.valid);
  EXPECT_EQ(wrong.userName, "");
}

}  // namespace
}  // namespace velm::palm
