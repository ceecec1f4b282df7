// Special > "Palm Desktop Synchronization...": dialog 3624 lists the users of
// the Palm Desktop folder its settings name, finds one by a file, refuses a
// choice that is no Palm user, and the Palm entries of the screens follow.
#include "shell/palm_user_dlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>
#include <fstream>

#include "tests/support/modal_dialog.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;

// $XDG_CONFIG_HOME for one test, where the Palm Desktop keeps its settings.
class ScopedConfigHome {
 public:
  explicit ScopedConfigHome(const std::string& folder) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) previous_ = old;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ScopedConfigHome() {
    if (previous_) {
      setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }

 private:
  std::optional<std::string> previous_;
};

QStringList Entries(const QListWidget& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
  return entries;
}

class PalmUserDialog : public ScreenTest {
 protected:
  PalmUserDialog() {
    std::filesystem::create_directories(folder_.Path("config/U.S. Robotics"));
    std::ofstream(folder_.Path("config/U.S. Robotics/Pilot Desktop.conf")) << "[Core]\nPath=" << Desktop() << "\n";
    MakeUser("Desktop/Smith");
    MakeUser("Desktop/Brown");
    std::filesystem::create_directories(folder_.Path("Desktop/Temp/address"));
  }

  std::string Desktop() const { return folder_.Path("Desktop"); }

  // A Palm user folder: some ".dat" file in each of its three folders.
  void MakeUser(const std::string& user) {
    for (const char* kind : {"address", "datebook", "memopad"}) {
      std::filesystem::create_directories(folder_.Path(user + "/" + kind));
    }
    folder_.Write(user + "/address/address.dat", palm::AddressFile({}, {}));
    folder_.Write(user + "/datebook/datebook.dat", {});
    folder_.Write(user + "/memopad/memopad.dat", palm::MemoFile({{4, "Errands", "Err"}}, {}));
  }

  // Command 3624 from the Special menu, the dialog worked by `user`.
  void ChooseUser(std::function<void(CPalmUserDlg&)> user) {
    WhenOpen<CPalmUserDlg>(std::move(user));
    RunCommand(command::kPalmDesktopUser);
  }

  static QListWidget& List(CPalmUserDlg& dialog) { return *dialog.findChild<QListWidget*>("userList"); }
  static QLineEdit& Edit(CPalmUserDlg& dialog) { return *dialog.findChild<QLineEdit*>("userEdit"); }
  static void Click(CPalmUserDlg& dialog, const char* button) { dialog.findChild<QPushButton*>(button)->click(); }

  std::string Remembered() const { return profile_.GetString(kSettingsSection, "Palm"); }

  ScopedConfigHome configHome_{folder_.Path("config")};
};

TEST_F(PalmUserDialog, ListsTheDesktopsUsersSortedAndRemembersTheOneChosen) {
  ASSERT_NE(frame_.actionFor(command::kPalmDesktopUser), nullptr);
  ChooseUser([](CPalmUserDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Palm Desktop Synchronization");
    EXPECT_EQ(Entries(List(dialog)), QStringList({"Brown", "Smith"})) << "Temp is no user";
    EXPECT_EQ(List(dialog).currentRow(), -1);
    List(dialog).setCurrentRow(1);
    EXPECT_EQ(Edit(dialog).text(), "Smith");
    SaveScreenshot(dialog, "palm-user-dialog");
    Click(dialog, "ok");
  });
  EXPECT_EQ(Remembered(), Desktop() + "/Smith");
  EXPECT_TRUE(view_.Palm().available);
  EXPECT_EQ(view_.Palm().memoPad, Desktop() + "/Smith/memopad/memopad.dat");
  EXPECT_EQ(view_.Palm().dateBook, Desktop() + "/Smith/datebook/datebook.dat");
  EXPECT_EQ(view_.Palm().addressBook, Desktop() + "/Smith/address/address.dat");
}

// The user found by a file lives elsewhere; a user listed from the Palm
// Desktop folder still goes with that folder.
TEST_F(PalmUserDialog, FindUserAddsTheFilesUserAndListedUsersKeepTheirFolder) {
  MakeUser("Elsewhere/Jones");
  ui_.AnswerNextFileDialog(folder_.Path("Elsewhere/Jones/memopad/memopad.dat"));
  ChooseUser([](CPalmUserDlg& dialog) {
    Click(dialog, "findUser");
    EXPECT_EQ(Entries(List(dialog)), QStringList({"Brown", "Jones", "Smith"}));
    EXPECT_EQ(Edit(dialog).text(), "Jones");
    List(dialog).setCurrentRow(0);
    Click(dialog, "ok");
  });
  ASSERT_EQ(ui_.fileDialogs().size(), 1u);
  EXPECT_EQ(ui_.fileDialogs()[0].request.filter,
            "address.dat|address.dat|datebook.dat|datebook.dat|memopad.dat|memopad.dat|*.dat|*.dat||");
  EXPECT_EQ(Remembered(), Desktop() + "/Brown");
  EXPECT_TRUE(ui_.messages().empty());

  ui_.AnswerNextFileDialog(folder_.Path("Elsewhere/Jones/datebook/datebook.dat"));
  ChooseUser([](CPalmUserDlg& dialog) {
    Click(dialog, "findUser");
    Click(dialog, "ok");
  });
  EXPECT_EQ(Remembered(), folder_.Path("Elsewhere/Jones"));
}

// Each refusal keeps the dialog open; Cancel then clears the view's user
// while the settings keep the user chosen before.
TEST_F(PalmUserDialog, RefusesWhatIsNoPalmUserAndStaysOpen) {
  const std::string notAUser =
      "A valid Palm III(TM) Organizer user for VELM synchronization was not selected.\n"
      "A user must have address.dat, datebook.dat, and memopad.dat files.";
  profile_.WriteString(kSettingsSection, "Palm", Desktop() + "/Smith");
  view_.ReadPalmUser();
  folder_.Write("Loose/notes/todo.dat", {});
  ui_.AnswerNextFileDialog(folder_.Path("Loose/notes/todo.dat"));
  ChooseUser([this, notAUser](CPalmUserDlg& dialog) {
    Click(dialog, "findUser");
    EXPECT_EQ(Entries(List(dialog)), QStringList({"Brown", "Smith"}));
    EXPECT_EQ(ui_.messageTexts(), Lines{notAUser});
    for (const char* typed : {"", "Temp", "Nobody"}) {
      Edit(dialog).setText(typed);
      Click(dialog, "ok");
      EXPECT_TRUE(dialog.isVisible()) << "typed \"" << typed << "\"";
    }
    EXPECT_EQ(ui_.messageTexts().size(), 4u);
    Click(dialog, "cancel");
  });
  EXPECT_EQ(ui_.messageTexts().back(), notAUser);
  EXPECT_FALSE(view_.Palm().available);
  EXPECT_EQ(Remembered(), Desktop() + "/Smith");
}

// The Palm entries of a screen come and go with the remembered user.
TEST_F(PalmUserDialog, ThePalmEntriesFollowTheRememberedUser) {
  const Time june15 = MakeLocalTime(1999, 6, 15);
  doc_.GetDayPlanList().FindOrCreateDay(june15).AddCaptureItem(doc_.GetActionStore())->text = "Buy milk";
  const auto offersImport = [&] {
    GoTo(group::kDaily, screen::kDailyCapture, june15);
    Grid("dailyCapturePane").RightClick(0, 0, 0);
    const Lines menu = MenuLines(menus_.last().items);
    return std::find(menu.begin(), menu.end(), "Import Captures from Palm III(TM) Organizer Category") != menu.end();
  };
  EXPECT_FALSE(offersImport());
  ChooseUser([](CPalmUserDlg& dialog) {
    List(dialog).setCurrentRow(0);
    Click(dialog, "ok");
  });
  EXPECT_TRUE(offersImport());
  std::filesystem::remove_all(Desktop() + "/Brown/memopad");
  EXPECT_FALSE(offersImport()) << "a user folder that lost its memo pad is none";
}

}  // namespace
}  // namespace velm::test
