/*
 * Checks palette entries, the splash window, the start-up choice and two picture dialogs by
 * building the real widgets and reading their state back. The splash is reached through static
 * functions and one current window, so its state outlives a test. The fixture therefore switches
 * it on before each test, and hides it and switches it off afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "shell/about_dialogs.h"
#include "shell/fixed_palette.h"
#include "shell/splash_wnd.h"
#include "shell/startup_dialog.h"

namespace {

TEST(FixedPalette, KeepsTheSystemColoursAndTheRampAtTheirPlaces) {
  const auto& table = FixedPaletteTable();
  // Black stands at 0, 9 and 247, so entries must be checked by their place and not by searching
  // for a colour.
  const std::pair<int, QColor> expected[] = {
      {0, QColor(0, 0, 0)},       {1, QColor(128, 0, 0)},     {7, QColor(128, 128, 128)},
      {9, QColor(0, 0, 0)},       {10, QColor(42, 63, 170)},  {36, QColor(85, 0, 0)},
      {108, QColor(170, 0, 0)},   {212, QColor(204, 204, 255)}, {247, QColor(0, 0, 0)},
      {248, QColor(128, 128, 128)}, {249, QColor(255, 0, 0)}, {255, QColor(255, 255, 255)}};
  for (const auto& [entry, colour] : expected) EXPECT_EQ(table[entry], colour) << entry;
}

class Splash : public testing::Test {
 protected:
  void SetUp() override { CSplashWnd::EnableSplashScreen(true); }
  void TearDown() override {
    CSplashWnd::HideSplashScreen();
    CSplashWnd::EnableSplashScreen(false);
    QApplication::processEvents();
  }
};

TEST_F(Splash, SwitchedOffShowsNothing) {
  CSplashWnd::EnableSplashScreen(false);
  CSplashWnd::ShowSplashScreen();
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(Splash, AKeyPressClosesItAndReachesNoOtherWindow) {
  QLineEdit edit;
  edit.show();
  CSplashWnd::ShowSplashScreen();
  ASSERT_NE(CSplashWnd::Current(), nullptr);
  EXPECT_TRUE(CSplashWnd::Current()->isVisible());
  // One event is sent twice: the first press closes the splash and is swallowed, the second finds
  // no splash and types its letter.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&edit, &press);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
  EXPECT_EQ(edit.text(), "");
  QApplication::sendEvent(&edit, &press);
  EXPECT_EQ(edit.text(), "a");
}

TEST_F(Splash, ShowsOnlyOnce) {
  CSplashWnd::ShowSplashScreen();
  CSplashWnd* first = CSplashWnd::Current();
  CSplashWnd::ShowSplashScreen();
  EXPECT_EQ(CSplashWnd::Current(), first);
}

TEST(StartupDialog, CreateIsChosenUntilOpenIsClicked) {
  CStartupDlg dialog;
  EXPECT_EQ(dialog.choice(), CStartupDlg::kCreate);
  EXPECT_TRUE(dialog.createChoice()->isChecked());
  dialog.openChoice()->click();
  EXPECT_EQ(dialog.choice(), CStartupDlg::kOpen);
  dialog.createChoice()->click();
  EXPECT_EQ(dialog.choice(), CStartupDlg::kCreate);
}

TEST(PictureDialogs, ShowTheirPictureAtItsSize) {
  CCreditsDlg credits(nullptr);
  EXPECT_EQ(credits.size(), QSize(500, 342));
  CMasterStepsDlg steps(nullptr);
  // The button is found by its object name; renaming it in the dialog would give a null pointer
  // here.
  EXPECT_EQ(steps.findChild<QWidget*>("pictureButton")->size(), QSize(500, 310));
}

}  // namespace
