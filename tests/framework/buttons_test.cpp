/*
 * Tests pictures, the buttons that show them, the shortening of captions, and drop-down and popup
 * menus. A menu holds up its caller until it closes, so a test that opens one first queues a zero
 * timer; it fires inside the menu's event loop and there presses keys, clicks an entry or closes
 * the menu. The choice then comes back as TrackPopup's result or, for a drop-down button, through
 * OnCommand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QMouseEvent>
#include <QTimer>
#include <QPainter>

#include "core/screen_ids.h"
#include "framework/dib_bitmap.h"
#include "framework/drop_down_button.h"
#include "framework/picture_button.h"
#include "framework/pictures.h"
#include "framework/popup_menu_tracker.h"
#include "framework/text_fitting.h"
#include "tests/support/scripted_menus.h"

namespace {

// A partly covered tile counts as a whole one: 250 / 100 gives 3 columns and 120 / 50 gives 3
// rows. An area without width or a picture without size gives no tiles at all, so nothing is
// divided by zero.
TEST(BitmapTest, TilingRoundsColumnsAndRowsUp) {
  EXPECT_EQ(TileCount(QSize(100, 50), QRect(0, 0, 250, 120)), QSize(3, 3));
  EXPECT_EQ(TileCount(QSize(100, 50), QRect(0, 0, 0, 120)), QSize(0, 0));
  EXPECT_EQ(TileCount(QSize(0, 0), QRect(0, 0, 250, 120)), QSize(0, 0));
}

// The depth goes by bits times planes: 1 x 8 is 8, and 4 x 4 is 16, which counts as 24 like
// everything from 15 up. 4 x 1 fits no supported depth and gives 0.
TEST(BitmapTest, ColorDepthCountsHighColourAs24) {
  const struct {
    int bits, planes, depth;
  } cases[] = {{8, 1, 8}, {15, 1, 24}, {16, 1, 24}, {24, 1, 24}, {32, 1, 24}, {4, 1, 0}, {1, 8, 8}, {4, 4, 24}};
  for (const auto& c : cases) EXPECT_EQ(CDibBitmap::ColorDepthFor(c.bits, c.planes), c.depth) << c.bits << "x" << c.planes;
}

TEST(BitmapTest, AMissingPictureIsLoadedButEmptyAndDrawsNothing) {
  CDibBitmap bitmap;
  EXPECT_FALSE(bitmap.IsLoaded());
  // An unknown id still reports success, so a caller can't tell from this result that there is a
  // picture; the size of 0 x 0 and the false from DrawTiled show it.
  EXPECT_TRUE(bitmap.LoadBitmap(99999));
  EXPECT_TRUE(bitmap.IsLoaded());
  EXPECT_EQ(bitmap.GetSize(), QSize(0, 0));
  QPixmap target(10, 10);
  // Declared after target so that it is destroyed first: a QPainter must not outlive what it
  // paints on.
  QPainter painter(&target);
  EXPECT_FALSE(bitmap.DrawTiled(painter, QRect(0, 0, 10, 10)));
}

TEST(PictureButtonTest, OnlyAnUpPictureShowsInEveryState) {
  CPictureButton button;
  // Id 0 means no picture and is refused.
  EXPECT_FALSE(button.LoadBitmaps(0));
  ASSERT_TRUE(button.LoadBitmaps(picture_id::kCheckClear));
  button.setCheckable(true);
  EXPECT_EQ(button.CurrentPicture().id(), picture_id::kCheckClear);
  button.setChecked(true);
  // With no down picture loaded, the checked and pressed states fall back to the up one.
  EXPECT_EQ(button.CurrentPicture().id(), picture_id::kCheckClear);
  button.setDown(true);
  EXPECT_EQ(button.CurrentPicture().id(), picture_id::kCheckClear);
}

TEST(PictureButtonTest, PressedOrCheckedShowsTheDownPicture) {
  CPictureButton button;
  ASSERT_TRUE(button.LoadBitmaps(picture_id::kCheckClear, picture_id::kCheckTicked));
  button.setCheckable(true);
  button.setChecked(true);
  EXPECT_EQ(button.CurrentPicture().id(), picture_id::kCheckTicked);
  button.setChecked(false);
  EXPECT_EQ(button.CurrentPicture().id(), picture_id::kCheckClear);
}

// Each character 10 pixels wide, "..." 10 too.
int TenPerCharacter(const QString& text) { return text.endsWith("...") ? 10 * (text.size() - 2) : 10 * text.size(); }

// With 10 per character, "Outc..." measures 50 and fits 55, while "Outco..." needs 60. At 15 even
// "O..." takes 20, so the text comes back whole instead of as bare dots.
TEST(TextFittingTest, TakesTheLongestPrefixWithDotsThatFits) {
  const struct {
    const char* text;
    int width;
    const char* fitted;
  } cases[] = {
      {"Outcome", 80, "Outcome"},   // narrower than the width: whole
      {"Outcome", 55, "Outc..."},
      {"Outcome", 45, "Out..."},
      {"Outcome", 70, "Outcome"},   // not narrower, but every candidate fits
      {"Outcome", 15, "Outcome"},   // even the first candidate is too wide
  };
  for (const auto& c : cases) EXPECT_EQ(FitTextToWidth(c.text, c.width, TenPerCharacter), c.fitted) << c.width;
}

TEST(DropDownButtonTest, ACaptionTooWideEndsInDots) {
  CDropDownButton button;
  button.Create("Monthly Calendar of Outcomes", QRect(0, 0, 80, 32), nullptr, 0);
  EXPECT_TRUE(button.FittedCaption().endsWith("..."));
  // The caption is fitted to the current width each time it is asked for, so a resize alone brings
  // the whole text back.
  button.resize(600, 32);
  EXPECT_EQ(button.FittedCaption(), "Monthly Calendar of Outcomes");
}

TEST(DropDownButtonTest, KeepsItsAddressAndOffersTheBaseItem) {
  CDropDownButton button;
  // -1 marks a button that hasn't been given a view yet.
  EXPECT_EQ(button.group(), -1);
  button.SetView(group::kDaily, screen::kDailyCapture, 86400);
  EXPECT_EQ(button.screen(), screen::kDailyCapture);
  EXPECT_EQ(button.date(), 86400);
  // The base class offers a single placeholder item with command 0; derived buttons override
  // BuildMenu, as Chooser does below.
  const velm::PopupMenu menu = button.BuildMenu();
  EXPECT_EQ(velm::test::MenuLines(menu.items), std::vector<std::string>{"Base Class"});
  EXPECT_EQ(menu.items[0].command, 0);
}

TEST(DropDownButtonTest, APressDropsTheMenuAndTheChosenItemComesBackAsItsCommand) {
  class Chooser : public CDropDownButton {
   public:
    velm::PopupMenu BuildMenu() override {
      return {{velm::MenuItem::Command("First", 11), velm::MenuItem::Command("Second", 12)}};
    }
    void OnCommand(int commandId) override { chosen.push_back(commandId); }
    std::vector<int> chosen;
  } button;
  button.Create("Pick", QRect(0, 0, 100, 32), nullptr, 0);
  button.show();
  QTimer::singleShot(0, [] {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The first Down highlights "First", the second "Second", and Return chooses it, hence command
    // 12.
    for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(popup, &press);
    }
  });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), button.mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // Returns only once the menu has closed, so the choice can be checked straight after.
  QApplication::sendEvent(&button, &press);
  EXPECT_EQ(button.chosen, std::vector<int>{12});
  // No release event is ever sent, so the button has to come up by itself when its menu closes.
  EXPECT_FALSE(button.isDown());
}

// A menu whose entries start columns shows as a grid; a click on an entry chooses it.
TEST(PopupMenuTrackerTest, ColumnsShowAsAGridWhoseEntriesAreClicked) {
  velm::PopupMenu menu;
  menu.items.push_back(velm::MenuItem::Command("", 0, false, false));
  velm::MenuItem second = velm::MenuItem::Command("2", 2, true);
  // One entry that starts a column is enough to switch from a plain menu to the grid, whose
  // entries are tool buttons; that is why the timer looks for QToolButton.
  second.newColumn = true;
  menu.items.push_back(second);
  menu.items.push_back(velm::MenuItem::Command("9", 9));
  QTimer::singleShot(0, [] {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    for (QToolButton* entry : popup->findChildren<QToolButton*>()) {
      if (entry->text() == "9") entry->click();
    }
  });
  EXPECT_EQ(QtPopupMenuTracker().TrackPopup(menu, {10, 10}), 9);
}

TEST(PopupMenuTrackerTest, AGreyedSubMenuShowsGreyed) {
  velm::MenuItem sub = velm::MenuItem::Popup("Projects", {velm::MenuItem::Command("Gamma", 7)});
  sub.enabled = false;
  velm::PopupMenu menu;
  menu.items = {velm::MenuItem::Command("Open", 1), sub};
  std::vector<bool> enabled;
  QTimer::singleShot(0, [&enabled] {
    // Without columns the popup is an ordinary QMenu, so its actions can be read directly.
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    for (const QAction* action : shown->actions()) enabled.push_back(action->isEnabled());
    shown->close();
  });
  // Closing the menu without a choice gives 0, so no real item should use 0 as its command.
  EXPECT_EQ(QtPopupMenuTracker().TrackPopup(menu, {10, 10}), 0);
  EXPECT_EQ(enabled, (std::vector<bool>{true, false}));
}

}  // namespace
