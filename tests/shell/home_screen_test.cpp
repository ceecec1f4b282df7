// The home screen as a user meets it: its layout, its buttons, the random
// pair of pictures, and the quick-capture pad with its pop-up and sends.
#include "shell/home_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <optional>

#include "core/command_ids.h"
#include "core/plan_file.h"
#include "framework/picture_button.h"
#include "shell/quick_capture_edit.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_clipboard.h"

namespace velm::test {
namespace {

using testing::ElementsAre;

// A number the test chose.
class FixedRandomNumbers : public RandomNumbers {
 public:
  explicit FixedRandomNumbers(int number) : number_(number) {}
  int Next() override { return number_; }

 private:
  int number_;
};

// One window height with the places expected for it: rows holds the tops of the daily, weekly and
// monthly button rows, bottom the top of the lowest strip. The tops scale from the 368 design
// height and drop the fraction. At 500 the third row is 208 * 500 / 368 = 282.6, so 282, and the
// strip is 281 * 500 / 368 = 381.8, so 381.
struct LayoutCase {
  const char* name;
  int height;
  int rows[3];
  int bottom;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of LayoutCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

// "x,y wxh", so that a failure reads as a place.
std::string Placed(const QWidget& widget) {
  const QRect at = widget.geometry();
  return std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(at.width()) + "x" +
         std::to_string(at.height());
}

// Writes the expected place in the format of Placed; the two must change together, as they are
// compared as text.
std::string Rect(int x, int y, int width, int height) {
  return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height);
}

class HomeLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(HomeLayout, PlacesEveryChildByTheScreensHeight) {
  const LayoutCase& layout = GetParam();
  CHomeScreen home(nullptr);
  home.resize(800, layout.height);
  // Qt holds back the resize event of a hidden widget until it is shown, so the children have
  // their places only after this call.
  home.show();
  const auto [daily, weekly, monthly] = layout.rows;
  const int bottom = layout.bottom;
  EXPECT_EQ(Placed(*home.banner()), Rect(130, 0, 540, 60));
  EXPECT_EQ(Placed(*home.button(1012)), Rect(10, daily, 137, 48));
  EXPECT_EQ(Placed(*home.button(1013)), Rect(10, weekly, 137, 48));
  EXPECT_EQ(Placed(*home.button(1014)), Rect(10, monthly, 137, 48));
  EXPECT_EQ(Placed(*home.button(1015)), Rect(653, daily, 137, 48));
  EXPECT_EQ(Placed(*home.button(1016)), Rect(653, weekly, 137, 48));
  EXPECT_EQ(Placed(*home.button(1017)), Rect(653, monthly, 137, 48));
  // Tops move with the height but sizes stay fixed. At the design height the picture ends at 62 +
  // 194 = 256, level with the third button row at 208 + 48.
  EXPECT_EQ(Placed(*home.centrePicture()), Rect(272, daily, 256, 194));
  EXPECT_EQ(Placed(*home.capturePicture()), Rect(10, bottom, 84, 49));
  // The pad alone changes its height: it takes what is left below its top, less a margin of 10. At
  // 368 that is 368 - 281 - 10 = 77, at 736 it is 164.
  EXPECT_EQ(Placed(*home.pad()), Rect(104, bottom, 592, layout.height - bottom - 10));
  EXPECT_EQ(Placed(*home.button(1018)), Rect(706, bottom, 84, 49));
}

INSTANTIATE_TEST_SUITE_P(Heights, HomeLayout,
                         testing::Values(LayoutCase{"DesignHeight368", 368, {62, 135, 208}, 281},
                                         LayoutCase{"Height500TruncatesTheScaledRows", 500, {84, 183, 282}, 381},
                                         LayoutCase{"Height736DoublesThem", 736, {124, 270, 416}, 562}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HomePictures, TheRandomNumberPicksThePair) {
  struct Case {
    const char* name;
    int number, banner, centre;
  };
  // The pair follows whether the number is odd or even; 32767 gives the same pair as 1.
  for (const Case& c : {Case{"Zero", 0, 331, 410}, Case{"One", 1, 332, 409}, Case{"OddIsOne", 32767, 332, 409}}) {
    SCOPED_TRACE(c.name);
    FixedRandomNumbers random(c.number);
    // Set before the screen is built, since the pictures are already chosen when the constructor
    // returns. Declared earlier, the scope also outlives the screen.
    ScopedScreenService<RandomNumbers> scope(random);
    const CHomeScreen home(nullptr);
    EXPECT_EQ(home.banner()->CurrentPicture().id(), c.banner);
    EXPECT_EQ(home.centrePicture()->CurrentPicture().id(), c.centre);
    EXPECT_FALSE(home.banner()->isEnabled());
    EXPECT_FALSE(home.centrePicture()->CurrentPicture().pixmap().isNull());
  }
}

class HomeScreenTest : public ScreenTest {
 protected:
  CHomeScreen& home() { return Find<CHomeScreen>("homeScreen"); }
  CQuickCaptureEdit& pad() { return *home().pad(); }
  // Positions lie between characters, so 1 to 4 in "abcde" selects "bcd". The first call puts down
  // the anchor and the second moves the end away from it.
  void Select(int start, int end) {
    QTextCursor cursor = pad().textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    pad().setTextCursor(cursor);
  }
  // A right click in the pad, answered with the choice.
  void RightClick(ScriptedMenus::Choice choice) {
    // The answer must be ready before the event is sent, as sendEvent returns only after the menu
    // has been handled. A choice is the entry's text with its & mark, or a command number; the
    // tests pass 0 when they just want to read the menu.
    menus_.Choose(std::move(choice));
    const QPoint at(20, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pad().viewport()->mapToGlobal(at));
    // Sent to the viewport, because that is the child of a scrolling edit on which the mouse acts.
    QApplication::sendEvent(pad().viewport(), &event);
  }
  // The id is the count plus one, so ids start at 1 and stay unique as long as no project is
  // removed. The list owns the project; the caller gets a reference to it.
  CVELMProject& AddProject(const std::string& name) {
    auto project = std::make_unique<CVELMProject>();
    project->id = doc_.GetProjectList().GetCount() + 1;
    project->name = name;
    return *doc_.GetProjectList().Append(std::move(project));
  }
  // The text lives in the document's action store and is reached through the page. The page must
  // hold an item at i, since the result is dereferenced at once.
  std::string Capture(const CPlannerPage& page, int i) {
    return page.GetCaptureItem(doc_.GetActionStore(), i)->text;
  }
  // Keys typed into the pad.
  void Type(const QString& text) {
    for (const QChar character : text) {
      // The key code is 0 and the character travels as the event's text, which is what a text edit
      // inserts.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
      QApplication::sendEvent(&pad(), &press);
    }
  }

  // Must agree with the date the program takes as today, because the tests look up today's day
  // plan and week by it.
  const Time today_ = MakeLocalTime(1999, 6, 15);
  ScriptedClipboard clipboard_;
  // Declared after the clipboard it refers to, so it is built later and destroyed sooner.
  ScopedScreenService<Clipboard> clipboardScope_{clipboard_};
};

TEST_F(HomeScreenTest, EachButtonGoesToItsScreenWithToday) {
  struct Case {
    const char* name;
    int id, group, screen;
  };
  for (const Case& c : {Case{"Daily", command::kDailyTab, group::kDaily, screen::kDailyCapture},
                        Case{"Weekly", command::kWeeklyTab, group::kWeekly, screen::kWeeklyCapture},
                        Case{"Monthly", command::kMonthlyTab, group::kMonthly, screen::kMonthly},
                        Case{"Project", command::kProjectTab, group::kProject, screen::kProjectMustOutcome},
                        Case{"Journal", command::kJournalTab, group::kJournal, screen::kJournalEntry},
                        Case{"Communication", command::kCommunicationTab, group::kCommunication, screen::kAToZ},
                        Case{"Zuvi", command::kZuviButton, group::kZuvi, screen::kZuviProfessional}}) {
    SCOPED_TRACE(c.name);
    // Starting from another date proves that the button itself brings the view to today.
    GoTo(group::kHome, screen::kDefault, MakeLocalTime(2001, 1, 1));
    ASSERT_TRUE(home().isVisible());
    home().button(c.id)->click();
    EXPECT_EQ(view_.group(), c.group);
    EXPECT_EQ(view_.screen(), c.screen);
    EXPECT_EQ(view_.date(), today_);
  }
  GoTo(group::kHome, screen::kDefault, today_);
  EXPECT_TRUE(Find<CHomeTitleBar>("homeTitleBar").isVisible());
  pad().SetPadText(SamplePlan(today_).quickCapturePad);
  SaveScreenshot(frame_, "home-screen");
}

TEST_F(HomeScreenTest, TheSelectionGoesToTodaysDailyCaptureAndLeavesThePad) {
  pad().setPlainText("abcde");
  Select(1, 4);
  // No day plan exists yet, so the send has to make today's.
  ASSERT_EQ(doc_.GetDayPlanList().GetCount(), 0);
  RightClick("Send to Dai&ly Capture");
  const CDayPlan* day = doc_.GetDayPlanList().FindDay(today_);
  ASSERT_NE(day, nullptr);
  ASSERT_EQ(day->GetCaptureItemCount(), 1);
  EXPECT_EQ(Capture(*day, 0), "bcd");
  EXPECT_EQ(pad().toPlainText(), "ae");
  EXPECT_TRUE(doc_.IsModified());

  pad().setPlainText("call Ann\nabout the party");
  pad().selectAll();
  RightClick("Send to &Weekly Capture");
  // 15 June 1999 is a Tuesday and its week page is dated Sunday the 13th; FindWeek accepts a day
  // inside the week.
  const CWeekPage* week = doc_.GetWeekList().FindWeek(today_);
  ASSERT_NE(week, nullptr);
  EXPECT_EQ(week->GetDate(), MakeLocalTime(1999, 6, 13));
  // The pad holds "\n", while the stored capture has "\r\n".
  EXPECT_EQ(Capture(*week, 0), "call Ann\r\nabout the party") << "line breaks are kept";
  EXPECT_EQ(pad().toPlainText(), "");
}

TEST_F(HomeScreenTest, ThePopUpGreysWhatThePadCannotDo) {
  RightClick(0);
  // A trailing "~" marks a greyed entry and "-" a separator. With an empty pad, an empty clipboard
  // and no project nothing can be chosen.
  EXPECT_THAT(MenuLines(menus_.last().items),
              ElementsAre("&Undo~", "-", "Cu&t~", "&Copy~", "&Paste~", "&Delete~", "-", "Select &All~", "-",
                          "Send to Dai&ly Capture~", "Send to &Weekly Capture~", "Send to Pro&ject Capture~"));
  // Typed with key events because setPlainText clears the undo history, which would leave Undo
  // greyed.
  Type("milk");
  clipboard_.text = "bread";
  RightClick(0);
  EXPECT_THAT(MenuLines(menus_.last().items),
              ElementsAre("&Undo", "-", "Cu&t~", "&Copy~", "&Paste", "&Delete~", "-", "Select &All", "-",
                          "Send to Dai&ly Capture~", "Send to &Weekly Capture~", "Send to Pro&ject Capture~"));
  AddProject("Alpha");
  // The selection is what brings Cut, Copy and Delete to life; the new project adds its own
  // indented line at the end.
  pad().selectAll();
  RightClick(0);
  EXPECT_THAT(MenuLines(menus_.last().items),
              ElementsAre("&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All", "-",
                          "Send to Dai&ly Capture", "Send to &Weekly Capture", "Send to Pro&ject Capture",
                          "  Alpha"));
}

TEST_F(HomeScreenTest, CutCopyAndPasteGoThroughTheClipboard) {
  pad().setPlainText("one\ntwo");
  pad().selectAll();
  RightClick("&Copy");
  EXPECT_EQ(clipboard_.text, "one\ntwo");
  // The line break takes one position, so 0 to 4 covers "one" and its break, and no empty line
  // stays behind.
  Select(0, 4);
  RightClick("Cu&t");
  EXPECT_EQ(clipboard_.text, "one\n");
  EXPECT_EQ(pad().toPlainText(), "two");
  // The "\r\n" goes in as a single break, so the pasted text fills positions 0 to 5, the range
  // deleted next.
  clipboard_.text = "zero\r\n";
  RightClick("&Paste");
  EXPECT_EQ(pad().toPlainText(), "zero\ntwo");
  Select(0, 5);
  RightClick("&Delete");
  EXPECT_EQ(pad().toPlainText(), "two");
  RightClick("&Undo");
  EXPECT_EQ(pad().toPlainText(), "zero\ntwo");
}

TEST_F(HomeScreenTest, TheEditMenuWorksOnThePadAsOnAnEditField) {
  QApplication::setActiveWindow(&frame_);
  // Edit commands work on the widget with the focus, and a widget gets that only in the active
  // window.
  pad().setFocus();
  ASSERT_EQ(QApplication::focusWidget(), &pad());
  EXPECT_FALSE(frame_.StateOf(command::kPaste).enabled) << "nothing to paste";
  clipboard_.text = "milk";
  frame_.RunCommand(command::kPaste);
  EXPECT_EQ(pad().toPlainText(), "milk") << "no blank before what is pasted into an empty pad";
  frame_.RunCommand(command::kSelectAll);
  frame_.RunCommand(command::kCut);
  EXPECT_EQ(pad().toPlainText(), "");
  EXPECT_EQ(clipboard_.text, "milk");
  EXPECT_FALSE(frame_.StateOf(command::kSelectAll).enabled);
}

TEST_F(HomeScreenTest, EveryProjectReceivesItsOwnEntrysCapture) {
  for (const char* name : {"Alpha", "Beta", "Gamma"}) AddProject(name);
  pad().setPlainText("abcde");
  Select(0, 2);
  RightClick("Gamma");
  EXPECT_EQ(doc_.GetProjectList().GetAt(2)->GetCaptureCount(), 1);
  EXPECT_EQ(doc_.GetProjectList().GetAt(2)->GetCapture(doc_.GetActionStore(), 0)->text, "ab");
  // "ab" left with the send, so the pad holds "cde" and this selects the "c".
  Select(0, 1);
  RightClick("&Delete");
  EXPECT_EQ(pad().toPlainText(), "de");
  EXPECT_EQ(doc_.GetActionStore().GetCount(), 1) << "Delete makes no capture";
  EXPECT_EQ(doc_.GetProjectList().GetAt(2)->GetCaptureCount(), 1);

  // Fills the list up to 150 projects. The number in a name equals the index in the list, so
  // "Project 149" is the last, and its command must still reach the right project.
  for (int i = 3; i < 150; ++i) AddProject("Project " + std::to_string(i));
  pad().selectAll();
  RightClick("Project 149");
  EXPECT_EQ(doc_.GetProjectList().GetAt(149)->GetCapture(doc_.GetActionStore(), 0)->text, "de");
  EXPECT_EQ(pad().toPlainText(), "");
}

TEST_F(HomeScreenTest, ASendWithoutItsProjectLeavesTheSelectionInThePad) {
  AddProject("Alpha");
  pad().setPlainText("keep me");
  pad().selectAll();
  // The number stands for the second project, but there is just one.
  RightClick(command::kFirstSendToProjectCapture + 1);
  EXPECT_EQ(pad().toPlainText(), "keep me");
  EXPECT_EQ(doc_.GetActionStore().GetCount(), 0);
}

TEST_F(HomeScreenTest, ThePadTextIsSavedReloadedAndEmptiedByNew) {
  // FileNew asks for the file of the new plan, so the answer is queued before the call.
  ui_.AnswerNextFileDialog(folder_.Path("plan.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  pad().setPlainText("remember\nthe milk");
  frame_.RunCommand(command::kSave);  // File > Save
  EXPECT_EQ(ReadPlanFile(folder_.Read("plan.kvx")).plan.quickCapturePad, "remember\r\nthe milk");

  pad().setPlainText("typed after the save");
  // Opening puts the saved text back in place of what was typed since, with "\r\n" turned into the
  // pad's "\n" again.
  ASSERT_TRUE(doc_.OnOpenDocument(folder_.Path("plan.kvx")));
  EXPECT_EQ(pad().toPlainText(), "remember\nthe milk");

  pad().setPlainText("typed after the open");
  // This names the file of the new plan; the text typed above still goes to plan.kvx, the plan
  // being left.
  ui_.AnswerNextFileDialog(folder_.Path("other.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  EXPECT_EQ(pad().toPlainText(), "");
  EXPECT_EQ(ReadPlanFile(folder_.Read("plan.kvx")).plan.quickCapturePad, "typed after the open")
      << "New saves the open plan first, pad and all";
}

}  // namespace
}  // namespace velm::test
