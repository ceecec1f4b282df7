// The journal as a user drives it: the Go menu, the page buttons and the
// date choosers, typing an entry's notes and keywords and leaving the page
// in every way, the contents and their double click, the notes' pop-up, an
// autosave while leaving a day, and the printed pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <functional>
#include <map>
#include <sstream>

#include "framework/cell_grid.h"
#include "framework/date_navigator.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "framework/picture_button.h"
#include "journal/screens/journal_bars.h"
#include "journal/screens/journal_contents_page.h"
#include "journal/screens/journal_editors.h"
#include "journal/screens/journal_entry_page.h"
#include "planners/screens/day_button.h"
#include "planners/screens/month_button.h"
#include "framework/year_button.h"
#include "tests/framework/fixed_measurer.h"
#include "tests/support/drawn_rows.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_clipboard.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

using testing::ElementsAre;

// Shared fixture for the journal tests. It starts the program and the plan's current day on March
// 15, 1999, and looks each widget up anew on every call, so a test holds no stale reference after
// a page change.
class Journal : public ScreenTest {
 protected:
  Journal() : ScreenTest(1999, 3, 15) {
    // Qt reports a focus widget only for the active window, so without this the focus checks and
    // the typing helpers that go by focus would find nothing.
    QApplication::setActiveWindow(&frame_);
    doc_.dailyDate = march15_;
  }

  CJournalHeaderBar& bar() { return Find<CJournalHeaderBar>("bar5"); }
  CJournalEntryPage& page() { return Find<CJournalEntryPage>("journalEntryScreen"); }
  CJournalRichEdit& editor() { return *page().pane()->journalEditor(); }
  QLineEdit& keywords() { return *page().keywordsEdit(); }
  CJournalContentsPane& contents() { return Find<CJournalContentsPane>("journalContentsPane"); }
  // Passing false looks the day up without making an entry, so a null result shows that the day
  // has none. The tests that fill the plan pass true, which creates the entry. Check for null
  // before reading a field.
  const CJournalEntry* Entry(Time day) { return doc_.GetJournal().GetEntry(day, false); }

  // Clicks the page button, then drains the event queue, so that work the click left posted is
  // done before the test looks at the screen.
  void Page(int command) {
    bar().StepButton(command)->click();
    QApplication::processEvents();
  }
  // Goes to whichever widget has the focus, which is the notes right after the entry page opens.
  // After TypeKeywords the focus is in the keywords, so call editor().setFocus() before typing
  // notes again.
  void Type(const QString& text) { TypeAtFocus(text); }
  void TypeKeywords(const QString& text) { TypeOver(keywords(), text); }
  // The contents' rows as "date | keywords".
  std::vector<std::string> Rows() {
    // A cell that yields no text turns into "?", so a missing value shows up in the failure
    // message instead of being dropped. An entry without keywords is different: the pane itself
    // supplies "<No Keywords>" for it.
    std::vector<std::string> rows;
    for (int i = 0; i < contents().GetItemCount(0, 0); ++i) {
      rows.push_back(contents().GetItemText(0, 0, i, false).value_or("?").toStdString() + " | " +
                     contents().GetItemText(0, 1, i, false).value_or("?").toStdString());
    }
    return rows;
  }
  bool ChoosersShown() {
    // The month button stands for all three choosers. The other two are checked against it here,
    // so a bar showing just some of them fails even when the caller's expectation of the result
    // holds.
    const bool month = bar().monthButton()->isVisible();
    EXPECT_EQ(bar().dayButton()->isVisible(), month);
    EXPECT_EQ(bar().yearButton()->isVisible(), month);
    return month;
  }
  std::vector<int> PressedPages() {
    std::vector<int> pressed;
    // Collected in this fixed order, so an ElementsAre with one command proves both that its
    // button is lit and that the other is not.
    for (const int page : {command::kJournalEntryPage, command::kJournalContentsPage}) {
      if (bar().StepButton(page)->highlight()) pressed.push_back(page);
    }
    return pressed;
  }

  const Time march2_ = MakeLocalTime(1999, 3, 2);
  const Time march10_ = MakeLocalTime(1999, 3, 10);
  const Time march15_ = MakeLocalTime(1999, 3, 15);
};

TEST_F(Journal, AnEntryTypedAndLeftByTheGoMenuIsFoundAgainThroughTheContents) {
  RunCommand(command::kGoJournalEntry);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kJournal, screen::kJournalEntry, march15_}));
  EXPECT_TRUE(page().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &editor());
  Type("Golf with Ann");
  TypeKeywords("golf");
  // Moving the focus back means the page is left from the notes, with the keywords already
  // finished earlier. Both have to reach the entry, though just one of them has the focus at the
  // end.
  editor().setFocus();
  Type(", then tennis");
  RunCommand(command::kGoDailyCapture);
  ASSERT_NE(Entry(march15_), nullptr);
  EXPECT_EQ(Entry(march15_)->text, "Golf with Ann, then tennis") << "the focus was still in the notes";
  EXPECT_EQ(Entry(march15_)->keywords, "golf");

  RunCommand(command::kGoJournalContents);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kJournal, screen::kJournalContents, march15_}));
  EXPECT_THAT(Rows(), ElementsAre("03/15/99 | golf"));
  EXPECT_THAT(PressedPages(), ElementsAre(command::kJournalContentsPage));
  EXPECT_FALSE(ChoosersShown());

  // The shown day is moved to March 2 first. The double click must then take March 15 from the row
  // itself, since keeping the current day would open the wrong page.
  GoTo(group::kDaily, screen::kDailyCapture, march2_);
  RunCommand(command::kGoJournalContents);
  CCellGrid& cells = *contents().GetGrid();
  SendMouse(cells, QEvent::MouseButtonDblClick, CellCentre(cells, 0, 1, 0));
  QApplication::processEvents();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kJournal, screen::kJournalEntry, march15_}));
  EXPECT_EQ(editor().toPlainText(), "Golf with Ann, then tennis");
  EXPECT_EQ(keywords().text(), "golf");
  EXPECT_THAT(PressedPages(), ElementsAre(command::kJournalEntryPage));
  EXPECT_TRUE(ChoosersShown());
  SaveScreenshot(frame_, "journal-entry");
}

TEST_F(Journal, TheContentsListEveryEntryEvenOneOnlyLookedAtUntilTheNextSave) {
  // The 10th is made before the 2nd, yet the rows are expected in date order. Neither the 10th nor
  // the 15th has keywords, and the 15th exists merely because its page was shown.
  doc_.GetJournal().GetEntry(march10_, true)->text = "Choir";
  doc_.GetJournal().GetEntry(march2_, true)->text = "Walk";
  doc_.GetJournal().GetEntry(march2_, true)->keywords = "walking, summer";
  GoTo(group::kJournal, screen::kJournalEntry, march15_);
  RunCommand(command::kGoJournalContents);
  EXPECT_THAT(Rows(),
              ElementsAre("03/02/99 | walking, summer", "03/10/99 | <No Keywords>", "03/15/99 | <No Keywords>"));
  SaveScreenshot(frame_, "journal-contents");

  // Saving drops the entry for the 15th, which has neither notes nor keywords. The 10th stays
  // because it has notes, although its row reads "<No Keywords>" as well.
  ASSERT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
  GoTo(group::kJournal, screen::kJournalContents, march15_);
  EXPECT_THAT(Rows(), ElementsAre("03/02/99 | walking, summer", "03/10/99 | <No Keywords>"));
}

TEST_F(Journal, ASaveWhileTheContentsShowDrawsThemWithoutTheEntryOnlyLookedAt) {
  doc_.GetJournal().GetEntry(march2_, true)->text = "Walk";
  GoTo(group::kJournal, screen::kJournalEntry, march15_);
  RunCommand(command::kGoJournalContents);
  EXPECT_THAT(DrawnColumn(contents(), 0), ElementsAre("03/02/99", "03/15/99"));
  // No navigation follows this save, unlike in the test above, so the pane already on screen has
  // to notice the dropped entry and draw itself again.
  ASSERT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
  EXPECT_THAT(DrawnColumn(contents(), 0), ElementsAre("03/02/99"));
  EXPECT_EQ(DrawnDifference(contents()), "");
}

TEST_F(Journal, ThePageButtonsAndChoosersMoveBetweenPagesAndDays) {
  GoTo(group::kJournal, screen::kJournalContents, march10_);
  // Showing the same page afresh would leave the address unchanged, so the focus widget is kept as
  // a second sign that the click was ignored.
  QWidget* const focus = QApplication::focusWidget();
  Page(command::kJournalContentsPage);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kJournal, screen::kJournalContents, march10_}));
  EXPECT_EQ(QApplication::focusWidget(), focus) << "TOC on the contents does nothing";

  Page(command::kJournalEntryPage);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kJournal, screen::kJournalEntry, march10_}));
  EXPECT_TRUE(ChoosersShown());
  EXPECT_EQ(bar().monthButton()->text(), "March");
  EXPECT_EQ(bar().dayButton()->text(), "10");
  EXPECT_EQ(bar().yearButton()->text(), "1999");
  EXPECT_EQ(bar().monthButton()->x(), bar().width() - 205);
  EXPECT_NE(Entry(march10_), nullptr) << "showing a day makes its entry";

  Type("Choir");
  // The answer has to be queued before the menu drops, because DropMenu opens the menu and takes
  // the choice from the script. Choosing 2 leads from March 10 to March 2.
  menus_.Choose(2);
  bar().dayButton()->DropMenu();
  QApplication::processEvents();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kJournal, screen::kJournalEntry, march2_}));
  EXPECT_EQ(Entry(march10_)->text, "Choir");
  EXPECT_EQ(editor().toPlainText(), "");
  SaveScreenshot(frame_, "journal-entry-empty");

  Page(command::kJournalContentsPage);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kJournal, screen::kJournalContents, march2_}));
  EXPECT_FALSE(ChoosersShown());
}

TEST_F(Journal, NotesAndKeywordsAreKeptHoweverThePageIsLeft) {
  struct Leaving {
    const char* name;
    std::function<void()> leave;
  };
  // Every way is tried twice, once with fresh notes and once with fresh keywords. Several of them
  // move to another screen or day, which is why the loop returns to March 15 before each half.
  const Leaving ways[] = {
      {"the TOC button", [this] { Page(command::kJournalContentsPage); }},
      {"the Go menu to the same day", [this] { RunCommand(command::kGoJournalEntry); }},
      {"Large Fonts", [this] { RunCommand(command::kLargeJournalFonts); }},
      {"the date navigator", [this] { page().navigator()->OnCommand(command::kNavigateBack); }},
      {"another group", [this] { RunCommand(command::kGoMonthly); }},
  };
  // The number makes the texts differ per round, "Notes 1" and "word 1", then "Notes 2" and "word
  // 2". What an earlier round stored can therefore not pass for what this one should have stored.
  int n = 0;
  for (const Leaving& way : ways) {
    SCOPED_TRACE(way.name);
    GoTo(group::kJournal, screen::kJournalEntry, march15_);
    const QString notes = QStringLiteral("Notes %1").arg(++n);
    // The notes of the previous round are still in the entry, and typing replaces a selection.
    // Without this the new text would be added to the old and the comparison would fail from the
    // second round on.
    editor().selectAll();
    Type(notes);
    way.leave();
    EXPECT_EQ(Entry(march15_)->text, notes.toStdString());

    GoTo(group::kJournal, screen::kJournalEntry, march15_);
    const QString words = QStringLiteral("word %1").arg(n);
    TypeKeywords(words);
    way.leave();
    EXPECT_EQ(Entry(march15_)->keywords, words.toStdString());
  }
}

TEST_F(Journal, TheNotesAreWrittenInTheLargeFontUnlessLargeFontsIsSwitchedOff) {
  // Two sizes that cannot be confused tell which font the notes use. They are installed before the
  // page is first opened, and the trip to the daily page below shows that the switched-off setting
  // outlives the page.
  QFont normal("Sans");
  normal.setPixelSize(12);
  QFont large("Sans");
  large.setPixelSize(24);
  SetTextFonts(normal, large);
  RunCommand(command::kGoJournalEntry);
  EXPECT_EQ(editor().font().pixelSize(), 24);
  RunCommand(command::kLargeJournalFonts);
  EXPECT_EQ(view_.screen(), screen::kJournalEntry);
  EXPECT_EQ(editor().font().pixelSize(), 12);
  RunCommand(command::kGoDailyCapture);
  RunCommand(command::kGoJournalEntry);
  EXPECT_EQ(editor().font().pixelSize(), 12);
}

TEST_F(Journal, TheProgramsLargeTextFontIsTwiceItsNormalOne) {
  // Qt gives a point size of -1 for a font set in pixels, so the pixel size is taken then. The
  // comparison holds only while both fonts are measured in the same unit.
  const auto size = [](const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize(); };
  RunCommand(command::kGoJournalEntry);
  EXPECT_EQ(size(editor().font()), 2 * size(NormalTextFont()));
  RunCommand(command::kLargeJournalFonts);
  EXPECT_EQ(size(editor().font()), size(NormalTextFont()));
}

TEST_F(Journal, KeywordsTypedForADayWithoutNotesAreKeptAndSaved) {
  GoTo(group::kJournal, screen::kJournalEntry, march10_);
  TypeKeywords("rest day");
  // Taking the focus away from the keywords is enough to store them: the entry is checked while
  // its page is still open. Next time the focus stays put, and the save itself has to collect the
  // words.
  editor().setFocus();
  ASSERT_NE(Entry(march10_), nullptr);
  EXPECT_EQ(Entry(march10_)->keywords, "rest day");

  TypeKeywords("rest day, reading");
  const std::string path = folder_.Path("plan.kvx");
  ASSERT_TRUE(doc_.OnSaveDocument(path)) << "a save while the keywords have the focus";
  // A second document reads the file back, so the check covers what was written to disk and not
  // what the first document still holds in memory.
  CVELMDoc saved{ui_, profile_};
  ASSERT_TRUE(saved.OnOpenDocument(path));
  ASSERT_NE(saved.GetJournal().GetEntry(march10_, false), nullptr);
  EXPECT_EQ(saved.GetJournal().GetEntry(march10_, false)->keywords, "rest day, reading");
}

TEST_F(Journal, AnAutosaveWhileLeavingADayWritesNowhereItShouldNot) {
  const std::string path = folder_.Path("plan.kvx");
  // The answer is queued before OnNewDocument, which asks for the file. The autosaves below write
  // to this path, and the test opens it again to see what they wrote.
  ui_.AnswerNextFileDialog(path);
  ASSERT_TRUE(doc_.OnNewDocument());
  doc_.GetJournal().GetEntry(march2_, true)->text = "Walk";
  // Only moves the clock on by 960 seconds. Nothing is saved at that moment; the save comes during
  // the next page change, while the day being left is still handing over its text.
  const auto autosaveDue = [this] { now_ += 16 * 60; };

  GoTo(group::kJournal, screen::kJournalEntry, march15_);
  autosaveDue();
  RunCommand(command::kGoDailyCapture);
  EXPECT_EQ(Entry(march15_), nullptr) << "the empty day went with the autosave";
  EXPECT_EQ(doc_.GetJournal().GetCount(), 1);

  GoTo(group::kJournal, screen::kJournalEntry, march10_);
  Type("Typed");
  autosaveDue();
  GoTo(group::kJournal, screen::kJournalEntry, march15_);
  ASSERT_NE(Entry(march10_), nullptr);
  EXPECT_EQ(Entry(march10_)->text, "Typed");
  CVELMDoc saved{ui_, profile_};
  ASSERT_TRUE(saved.OnOpenDocument(path));
  ASSERT_NE(saved.GetJournal().GetEntry(march10_, false), nullptr) << "the autosave wrote what was typed";
  EXPECT_EQ(saved.GetJournal().GetEntry(march10_, false)->text, "Typed");

  // Typing and then deleting leaves a page that was edited but is empty again. Its entry must go,
  // and the count of 2 stands for the 2nd and the 10th, so nothing was stored under another day
  // either.
  editor().selectAll();
  Type("x");
  editor().selectAll();
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&editor(), &erase);
  autosaveDue();
  Page(command::kJournalContentsPage);
  EXPECT_EQ(Entry(march15_), nullptr);
  EXPECT_EQ(doc_.GetJournal().GetCount(), 2);
}

TEST_F(Journal, AnotherPlanOpenedGetsNothingOfTheDayShownBefore) {
  Plan other;
  other.journal.GetEntry(march2_, true)->text = "Other plan";
  folder_.Write("other.kvx", WritePlanFile(other, {}));
  GoTo(group::kJournal, screen::kJournalEntry, march15_);
  Type("Old plan");
  TypeKeywords("old");
  ASSERT_TRUE(doc_.OnOpenDocument(folder_.Path("other.kvx")));
  // The keywords lose the focus here and the notes are left on the next line, the two moments at
  // which the page stores its text. Neither may carry the old plan's words into the new one, whose
  // single entry is March 2.
  editor().setFocus();
  RunCommand(command::kGoDailyCapture);
  EXPECT_EQ(Entry(march15_), nullptr);
  EXPECT_EQ(doc_.GetJournal().GetCount(), 1);
}

class JournalPopUp : public Journal {
 protected:
  // Queues the choice first, since the menu opens and is answered inside sendEvent. The event goes
  // to the viewport, which receives the mouse input of a Qt scroll area. In the returned lines a
  // trailing "~" marks a greyed entry.
  std::vector<std::string> RightClick(ScriptedMenus::Choice choice = 0) {
    menus_.Choose(std::move(choice));
    const QPoint at(20, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor().viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor().viewport(), &event);
    return MenuLines(menus_.last().items);
  }
  // Selects the characters from the first position up to, but not including, the second.
  // textCursor() hands out a copy, so the selection takes effect only once it is set back.
  void Select(int from, int to) {
    QTextCursor cursor = editor().textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor().setTextCursor(cursor);
  }
  ScriptedClipboard clipboard_;
  // Must stay below clipboard_: members are built in order and destroyed in reverse, so the
  // scripted clipboard exists for as long as it is installed.
  ScopedScreenService<Clipboard> clipboardScope_{clipboard_};
};

TEST_F(JournalPopUp, SelectedWordsAreAddedToTheKeywordsAndTheEntriesGreyAsTheyShould) {
  GoTo(group::kJournal, screen::kJournalEntry, march15_);
  EXPECT_THAT(RightClick(), ElementsAre("&Undo~", "-", "Cu&t~", "&Copy~", "&Paste~", "&Delete~", "-",
                                        "Select &All~", "-", "Add to &Keywords~"));
  Type("Played golf then tennis");
  // Positions 6 to 12 take in the blanks on both sides of "golf", to show that they are trimmed.
  // Positions 17 to 23 below cover "tennis" exactly, and it is joined on with a comma and a blank.
  Select(6, 12);
  ASSERT_EQ(editor().textCursor().selectedText(), " golf ");
  EXPECT_THAT(RightClick("Add to &Keywords"), ElementsAre("&Undo", "-", "Cu&t", "&Copy", "&Paste~", "&Delete", "-",
                                                           "Select &All", "-", "Add to &Keywords"));
  EXPECT_EQ(keywords().text(), "golf");
  EXPECT_EQ(Entry(march15_)->keywords, "golf");
  Select(17, 23);
  RightClick("Add to &Keywords");
  EXPECT_EQ(keywords().text(), "golf, tennis");
  EXPECT_EQ(Entry(march15_)->keywords, "golf, tennis");

  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), editor().viewport()->mapToGlobal(QPoint(5, 5)));
  menus_.Choose(0);
  QApplication::sendEvent(editor().viewport(), &key);
  EXPECT_EQ(MenuLines(menus_.last().items).back(), "Add to &Keywords") << "the same entries from the keyboard";

  clipboard_.text = " & more";
  editor().moveCursor(QTextCursor::End);
  RightClick("&Paste");
  RunCommand(command::kGoJournalContents);
  EXPECT_EQ(Entry(march15_)->text, "Played golf then tennis & more");
  EXPECT_THAT(Rows(), ElementsAre("03/15/99 | golf, tennis"));
}

// The memos of the chosen category appended whole after the typed notes;
// the memo pad's categories are read each time the menu opens.
TEST_F(JournalPopUp, APalmMemoCategoryIsAppendedToTheEntry) {
  // Each memo gives its text, its category and its flags. Of the three in category 4, the one
  // flagged 0x81 is left out, and "Elsewhere" belongs to category 0, so two memos remain to be
  // imported.
  WritePalmUser({{4, "Diary", "Dia"}}, {{"Rain all day.", 4, 0}, {"Skipped", 4, 0x81}, {"Elsewhere", 0, 0},
                                        {"Sun at last", 4, 0}});
  GoTo(group::kJournal, screen::kJournalEntry, march15_);
  Type("Quiet week");
  EXPECT_THAT(RightClick("Diary"),
              ElementsAre("&Undo", "-", "Cu&t~", "&Copy~", "&Paste~", "&Delete~", "-", "Select &All", "-",
                          "Add to &Keywords~", "-", "Import from Palm III(TM) Organizer Category", "  Unfiled",
                          "  Diary"));
  // The typed notes get one line end before the first memo, and each memo is followed by two. The
  // editor is compared with the entry below, because leaving the page stores what the editor
  // holds.
  EXPECT_EQ(Entry(march15_)->text, "Quiet week\r\nRain all day.\r\n\r\nSun at last\r\n\r\n");
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"Import from Palm III(TM) Organizer complete."});
  EXPECT_EQ(editor().GetText(CStatementPane::kMostCharacters + 1).toStdString(), Entry(march15_)->text);
  EXPECT_TRUE(doc_.IsModified());

  folder_.Write("Palm/Ann/memopad/memopad.dat", palm::MemoFile({{4, "Diary", "Dia"}, {5, "Work", "Wk"}}, {}));
  EXPECT_EQ(RightClick().back(), "  Work");
  RunCommand(command::kGoJournalContents);
  // Called directly, since the pop-up belongs to the entry page and the contents are showing now.
  // The message count staying at 1 proves that the call stopped before reporting an import.
  page().pane()->ImportPalmMemos(command::kPalmUnfiled);
  EXPECT_EQ(ui_.messageTexts().size(), 1u) << "no entry shown, nothing imported and nothing said";
  profile_.WriteString(kSettingsSection, "Palm", "");
  GoTo(group::kJournal, screen::kJournalEntry, march2_);
  EXPECT_EQ(RightClick().back(), "Add to &Keywords~") << "no Palm user, no import";
}

// Printed with lines of known height: a printed page holds 82 lines.
class JournalPrinting : public Journal {
 protected:
  // The members are built before this body runs, so the fixed measurer is already installed when
  // the paper format is set.
  JournalPrinting() { SetPaperFormat({}); }
  FixedMeasurer fixed_;
  ScopedTextMeasurer measurer_{fixed_};
};

TEST_F(JournalPrinting, TheContentsPrintUnderTheirRightHandTitle) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // One entry has notes and no keywords, the other keywords and no notes, so the printed list must
  // show both kinds. The "&" checks that it is printed as it stands.
  doc_.GetJournal().GetEntry(march2_, true)->text = "Walk";
  doc_.GetJournal().GetEntry(march10_, true)->keywords = "choir & music";
  RunCommand(command::kGoJournalContents);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  const std::string header = pages[0].substr(0, pages[0].find('\n'));
  EXPECT_THAT(header, testing::MatchesRegex(" +JOURNAL CONTENTS")) << "on the right, no title at the left";
  EXPECT_NE(pages[0].find("03/02/99"), std::string::npos);
  EXPECT_NE(pages[0].find("<No Keywords>"), std::string::npos);
  EXPECT_NE(pages[0].find("choir & music"), std::string::npos);
  EXPECT_FALSE(frame_.StateOf(command::kPrintSection).enabled);
}

TEST_F(JournalPrinting, ALongEntryPrintsEveryLineOnceAndNoBlankPage) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const struct {
    const char* name;
    int lines;
    std::size_t pages;
  } cases[] = {{"one line", 1, 1}, {"a page exactly", 82, 1}, {"two pages exactly", 164, 2}, {"a line more", 165, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    for (int n = 1; n <= c.lines; ++n) text += "Line" + std::to_string(n) + " & more" + (n < c.lines ? "\r\n" : "");
    // From the second round on the entry page is still open, and leaving it stores its own notes.
    // Going away before the text is set keeps the old notes from overwriting it, and coming back
    // loads the new text.
    GoTo(group::kDaily, screen::kDailyCapture, march15_);
    doc_.GetJournal().GetEntry(march15_, true)->text = text;
    GoTo(group::kJournal, screen::kJournalEntry, march15_);
    const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
    ASSERT_EQ(pages.size(), c.pages);
    std::map<std::string, int> printed;
    for (const std::string& page : pages) {
      EXPECT_NE(page.find("JOURNAL ENTRY"), std::string::npos) << page;
      EXPECT_NE(page.find("MON, MAR 15, 1999"), std::string::npos) << page;
      EXPECT_NE(page.find("NOTES"), std::string::npos) << page;
      std::istringstream lines(page);
      for (std::string line; std::getline(lines, line);) {
        // Counts whole lines that begin with "Line", which passes over the headings. A line never
        // printed reads as 0 below and one repeated across a page break as 2, so both fail the
        // check for 1.
        if (line.rfind("Line", 0) == 0) ++printed[line];
      }
    }
    for (int n = 1; n <= c.lines; ++n) {
      const std::string line = "Line" + std::to_string(n) + " & more";
      EXPECT_EQ(printed[line], 1) << line;
    }
  }
}

}  // namespace
}  // namespace velm::test
