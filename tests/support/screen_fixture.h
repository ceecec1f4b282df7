#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/command_ids.h"
#include "core/screen_ids.h"
#include "core/velm_doc.h"
#include "framework/screen_services.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "shell/main_frame.h"
#include "shell/print_dialogs.h"
#include "shell/velm_view.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/grid_driver.h"
#include "tests/support/pdf_text.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_menus.h"
#include "tests/support/temp_folder.h"

// An address as a failed expectation shows it.
inline void PrintTo(const ScreenAddress& address, std::ostream* out) {
  *out << "(" << address.group << ", " << address.screen << ", " << address.date << ")";
}

namespace velm::test {

// Records the sounds the screens ask for.
class RecordedSounds : public SoundPlayer {
 public:
  void Play(int waveId) override { played.push_back(waveId); }
  std::vector<int> played;
};

// The print dialog answered with "print", to a PDF file.
class PdfPrintDialogs : public PrintDialogs {
 public:
  bool ChoosePrinter(QPrinter&) override { return true; }
  void SetUpPrinter(QPrinter&) override {}
};

// The whole program on the offscreen platform as a user meets it: the main
// window on a plan, New York's time zone and a fixed "now", with message
// boxes, pop-up menus, sounds and the print dialog answered by the test.
class ScreenTest : public testing::Test {
 protected:
  // "Now" is a local time of New York.
  explicit ScreenTest(int year = 1999, int month = 6, int day = 15, int hour = 10)
      : now_(MakeLocalTime(year, month, day, hour)) {
    SetScreenUi(&ui_);
    frame_.SetPrintDialogs(&printDialogs_);
    frame_.resize(1000, 750);
    frame_.show();
    QApplication::processEvents();
  }
  ~ScreenTest() override { SetScreenUi(nullptr); }

  void GoTo(int group, int screen, Time date) {
    view_.GoTo(group, screen, date);
    QApplication::processEvents();
  }

  // A grid of the screens, driven as the user drives it.
  GridDriver Grid(CModelPane& pane) { return GridDriver(pane, menus_); }
  GridDriver Grid(const char* name) { return Grid(Find<CModelPane>(name)); }

  // A command of the main window's menus, as a user chooses it.
  void RunCommand(int command) {
    frame_.RunCommand(command);
    QApplication::processEvents();
  }

  // A Palm Desktop user with a memo pad, named in the settings.
  void WritePalmUser(const std::vector<palm::FixtureCategory>& categories,
                     const std::vector<palm::FixtureMemo>& memos) {
    const std::string user = folder_.Path("Palm/Ann");
    for (const char* kind : {"address", "datebook", "memopad"}) std::filesystem::create_directories(user + "/" + kind);
    folder_.Write("Palm/Ann/address/address.dat", {});
    folder_.Write("Palm/Ann/datebook/datebook.dat", {});
    folder_.Write("Palm/Ann/memopad/memopad.dat", palm::MemoFile(categories, memos));
    profile_.WriteString(kSettingsSection, "Palm", user);
  }

  // A child widget of the main window by its object name and type.
  template <class Widget>
  Widget& Find(const char* name) {
    Widget* found = frame_.findChild<Widget*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
  }

  // Runs a print command to a PDF file; the text of each printed page.
  std::vector<std::string> PrintToPdf(int printCommand) {
    const std::string path = folder_.Path("printed.pdf");
    QPrinter& printer = frame_.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    frame_.RunCommand(printCommand);
    KeepForLooking(path, printCommand);
    return PdfPageTexts(path);
  }

  // With VELM_SCREENSHOTS set, the printed file stays there for a person to look at.
  static void KeepForLooking(const std::string& path, int printCommand) {
    const char* folder = std::getenv("VELM_SCREENSHOTS");
    if (!folder || !*folder) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" +
                             std::to_string(printCommand) + ".pdf";
    QDir().mkpath(folder);
    QFile::remove(QDir(folder).filePath(QString::fromStdString(name)));
    QFile::copy(QString::fromStdString(path), QDir(folder).filePath(QString::fromStdString(name)));
  }

  ScopedTimeZone zone_{kNewYork};
  Time now_;
  ScopedClock clock_{[this] { return now_; }};
  TempFolder folder_;
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CMainFrame frame_{doc_, profile_, ui_};
  CVELMView& view_ = *frame_.view();
  ScriptedMenus menus_;
  ScopedScreenService<PopupMenuTracker> menuScope_{menus_};
  RecordedSounds sounds_;
  ScopedScreenService<SoundPlayer> soundScope_{sounds_};
  PdfPrintDialogs printDialogs_;
};

}  // namespace velm::test
