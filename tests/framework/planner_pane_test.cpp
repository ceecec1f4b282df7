#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPaintEvent>
#include <QWheelEvent>

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/header_button.h"
#include "framework/screen_services.h"
#include "framework/velm_data_edit.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/framework/demo_pane.h"
#include "tests/framework/fixed_measurer.h"

namespace velm::test {
namespace {

class PlannerPaneTest : public ::testing::Test {
 protected:
  PlannerPaneTest() { SetScreenUi(&ui); }
  // The UI is a member of this fixture, so the global pointer to it is cleared while it still
  // exists.
  ~PlannerPaneTest() override { SetScreenUi(nullptr); }

  FixedMeasurer fixed;
  // Must stay below fixed: members are destroyed in reverse order, and the scope has to end before
  // the measurer it refers to.
  ScopedTextMeasurer measurer{fixed};
  ScriptedUi ui;
};

// A pane with nothing overridden, as the base answers.
class BarePane : public CPlannerPane {
 public:
  BarePane() {
    Create(QRect(0, 0, 300, 200), nullptr, {.verticalScroll = false});
    AddColumn("One", velm::ColumnWidth::Share(50), this, velm::CellKind::Text, velm::CellClick::Edit, true);
    AddColumn("Two", velm::ColumnWidth::Share(50), nullptr, velm::CellKind::CheckBox, velm::CellClick::Toggle, true);
  }
};

TEST_F(PlannerPaneTest, BarePaneHasOneSectionItsHeaderColumnsNoItemsAndOnePrintedPage) {
  BarePane pane;
  EXPECT_EQ(pane.GetSectionCount(), 1);
  EXPECT_EQ(pane.GetColumnCount(), 2);
  EXPECT_EQ(pane.GetItemCount(0, 0), 0);
  EXPECT_EQ(pane.GetItemType(0, 1, 0), velm::CellKind::CheckBox);
  EXPECT_EQ(pane.GetItemAction(0, 1, 0), velm::CellClick::Toggle);
  // There are two columns, so column 5 does not exist; the pane answers None for it.
  EXPECT_EQ(pane.GetItemType(0, 5, 0), velm::CellKind::None);
  EXPECT_EQ(pane.GetItemBkColor(0, 0, 0), kPaletteWhite);
  // Column Two was added with a null third argument where column One passed this, and its header
  // button is disabled.
  EXPECT_FALSE(pane.GetHeaderBar()->GetButton(1)->isEnabled());
  EXPECT_EQ(pane.CountPages(), 1);
  pane.OnItemMenu(0, 0, 0, QRect());
  pane.OnItemDialog(0, 0, 0, QRect());
  // The base handlers report themselves as messages; a pane with real menus and dialogs overrides
  // them.
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Menu", "Dialog"}));
}

TEST_F(PlannerPaneTest, LineAndItemHeightsFollowTheLineArithmetic) {
  BarePane pane;
  // One screen line of the fixed measurer is 10 pixels; n lines add n - 1 pixels of gaps.
  EXPECT_EQ(pane.GetLinesHeight(0, 0, 1), 10);
  // Three lines of 10 and two gaps of 1.
  EXPECT_EQ(pane.GetLinesHeight(0, 0, 3), 32);
  EXPECT_EQ(pane.GetItemHeight(0, 0, 0), 10);  // no text: one line
  EXPECT_EQ(pane.GetSectionHeaderHeight(0), 0);
  // The first section has no header line of its own; from the second on it takes one line.
  EXPECT_EQ(pane.GetSectionHeaderHeight(1), 10);
  // The range stops before its end, so 3 to 3 holds no item and has no height.
  EXPECT_EQ(pane.GetItemsHeight(0, 0, 3, 3), 0);
  CPrintContext ctx;
  // From here until EndPrinting the same calls answer in printer units, which are negative.
  pane.BeginPrinting(&ctx);
  // The printer line: -(100) - 20 = -120, plus -10 per line for -130 per line ratio, minus 1.
  const int printerLine = pane.GetLinesHeight(0, 0, 1);
  EXPECT_LT(printerLine, 0);
  EXPECT_EQ(pane.GetLinesHeight(0, 0, 2), 2 * printerLine - 10);
  EXPECT_EQ(pane.GetSectionHeaderHeight(0), 0);
  // On paper a section header takes half a line, where the screen gives it a whole one.
  EXPECT_EQ(pane.GetSectionHeaderHeight(1), printerLine / 2);
  pane.EndPrinting(&ctx);
}

TEST_F(PlannerPaneTest, APaneInALargerFontLeavesTheOtherPanesLinesAsTheyAre) {
  BarePane explanation;
  QFont large;
  large.setPixelSize(100);
  // A line in this font is 100 pixels high, ten times that of the other pane, so a line height
  // shared between panes would show up at once.
  explanation.SetFont(large);
  BarePane list;
  // The large pane measures first, as an explanation pane above a list does.
  EXPECT_EQ(explanation.GetLinesHeight(0, 0, 1), 100);
  EXPECT_EQ(list.GetLinesHeight(0, 0, 1), 10);
  EXPECT_EQ(list.GetItemHeight(0, 0, 0), 10);
  explanation.SetFont(large);  // setting a font again changes no other pane
  EXPECT_EQ(list.GetLinesHeight(0, 0, 1), 10);
  EXPECT_EQ(explanation.GetLinesHeight(0, 0, 1), 100);
}

TEST_F(PlannerPaneTest, AnotherMeasurerMeasuresTheLinesOfAPaneMadeBeforeIt) {
  BarePane pane;
  EXPECT_EQ(pane.GetLinesHeight(0, 0, 1), 10);
  class Doubled : public TextMeasurer {
   public:
    int TextHeight(const QFont& font, const QString& text, int width) const override {
      return 2 * fixed_.TextHeight(font, text, width);
    }

   private:
    FixedMeasurer fixed_;
  } doubled;
  {
    ScopedTextMeasurer scope(doubled);
    EXPECT_EQ(pane.GetLinesHeight(0, 0, 1), 20);
  }
  // The end of the scope puts the fixture's measurer back, and the pane must not hold on to the
  // 20.
  EXPECT_EQ(pane.GetLinesHeight(0, 0, 1), 10);
}

TEST_F(PlannerPaneTest, ItemsHeightOnScreenAddsOnePixelPerItem) {
  class TwentyHigh : public BarePane {
    int GetItemHeight(int, int, int) override { return 20; }
  } pane;
  // Items 0, 1 and 2 at 20 pixels, each with one pixel below it: 3 * 21 = 63.
  EXPECT_EQ(pane.GetItemsHeight(0, 0, 0, 3), 63);
}

TEST_F(PlannerPaneTest, ColumnLayoutStacksEachColumnAndEndsSectionsBelowTheTallest) {
  DemoPane pane(SelectionMode::Cell, 2);
  // The note of 200 characters wraps over several lines while the task beside it takes one, so the
  // two columns put their item 1 at different heights.
  pane.entries(0) = {{"short", false, QString(200, 'n')}, {"two", false, ""}};
  pane.entries(1) = {{"next", false, ""}};
  pane.RefreshAll();
  CCellLayout& layout = pane.GetGrid()->screenLayout();
  const int noteHeight = layout.GetItemHeight(0, DemoPane::kNote, 0);
  EXPECT_GT(noteHeight, 10);
  // The column's first item is 10 pixels high and one pixel of gap follows; the tall note beside
  // it does not push this column down.
  EXPECT_EQ(layout.GetItemRect(0, DemoPane::kTask, 1).top, 11);
  EXPECT_EQ(layout.GetItemRect(0, DemoPane::kNote, 1).top, noteHeight + 1);
  // Section 0's tallest column holds the note, two items and the empty row;
  // section 1 starts below it, after its header line and 3 pixels.
  const int sectionHeight = noteHeight + 1 + 10 + 1 + 10 + 1;
  EXPECT_EQ(layout.GetItemRect(1, DemoPane::kTask, 0).top, sectionHeight + 1 + 10 + 3);
  const int widthTask = pane.GetColumnWidth(DemoPane::kTask);
  // Done begins one past the right edge of the task column, so the two cells do not overlap.
  EXPECT_EQ(layout.GetItemRect(0, DemoPane::kDone, 0).left, widthTask);
  EXPECT_EQ(layout.GetItemRect(0, DemoPane::kTask, 0).right, widthTask - 1);
}

TEST_F(PlannerPaneTest, TableLayoutGivesEveryColumnTheRowHeight) {
  class TablePane : public DemoPane {
    bool IsTableLayout() override { return true; }
    // Row 0 is 15 high and row 1 is 16. The height comes from here and not from the text, so even
    // the note of 300 characters takes 15.
    int GetRowHeight(int, int row) override { return 15 + row; }
  } pane;
  pane.entries() = {{"a", false, QString(300, 'x')}, {"b", false, ""}};
  pane.RefreshAll();
  CCellLayout& layout = pane.GetGrid()->screenLayout();
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(layout.GetItemHeight(0, c, 0), 15);
    EXPECT_EQ(layout.GetItemHeight(0, c, 1), 16);
    // Row 0 takes 15 pixels and the gap one, in each of the three columns.
    EXPECT_EQ(layout.GetItemRect(0, c, 1).top, 16);
  }
}

TEST_F(PlannerPaneTest, RefreshOfAnUnchangedHeightUpdatesTheCellInPlace) {
  DemoPane pane;
  pane.entries() = {{"first", false, ""}, {"second", false, ""}};
  pane.RefreshAll();
  CCellLayout& layout = pane.GetGrid()->screenLayout();
  // The address of the laid-out text, not its content: it stays the same only while the layout of
  // this cell is left alone.
  const QString* before = layout.GetItemText(0, 0, 1);
  pane.entries()[0].task = "changed";
  // False says that the cell kept its height, so its new text went in and nothing below had to
  // move.
  EXPECT_FALSE(layout.UpdateCell(0, 0, 0));
  EXPECT_EQ(*layout.GetItemText(0, 0, 0), "changed");
  EXPECT_EQ(layout.GetItemText(0, 0, 1), before);  // the rest was not laid out again
  // 400 characters need more than one line, so this time the cell grows and the item below moves
  // down from 11.
  pane.entries()[0].task = QString(400, 'w');
  EXPECT_TRUE(layout.UpdateCell(0, 0, 0));
  EXPECT_GT(layout.GetItemRect(0, 0, 1).top, 11);
}

TEST_F(PlannerPaneTest, EveryRefreshMarksTheDocumentModified) {
  ScriptedUi docUi;
  MemoryProfile profile;
  CVELMDoc doc(docUi, profile);
  CVELMDoc::SetMainWindowDocument(&doc);
  DemoPane pane;
  // Cleared after the pane is made, so that the flag found below was set by RefreshAll.
  doc.SetModifiedFlag(false);
  pane.RefreshAll();
  EXPECT_TRUE(doc.IsModified());
  // The document is a local of this test; the static pointer is cleared so that a refresh in a
  // later test does not reach it.
  CVELMDoc::SetMainWindowDocument(nullptr);
}

class ShownPaneTest : public PlannerPaneTest {
 protected:
  void Show(DemoPane& pane) {
    pane.show();
    // Laid out after show(), then the pending events are run, so that a test starts from a painted
    // pane and not in the middle of its first display.
    pane.RefreshAll();
    QApplication::processEvents();
  }
};

TEST_F(ShownPaneTest, ClickSelectsThenReleaseOpensTheEditorWhoseEndGoesToThePane) {
  DemoPane pane;
  pane.entries() = {{"buy milk", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  const QPoint at = CellCentre(grid, 0, 0, 0);
  // Press and release are sent one by one because they do different things: the press selects the
  // cell, the release opens its editor.
  SendMouse(grid, QEvent::MouseButtonPress, at);
  EXPECT_EQ(grid.GetSelItem(), 0);
  EXPECT_EQ(grid.openEditor(), nullptr);
  SendMouse(grid, QEvent::MouseButtonRelease, at);
  CVELMDataEdit* editor = grid.openEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->IsRich());
  EXPECT_EQ(editor->toPlainText(), "buy milk");
  // The whole text is selected, so the first key typed replaces it.
  EXPECT_EQ(editor->textCursor().selectedText(), "buy milk");
  editor->setPlainText("buy oat milk");
  // Closes the editor and hands its text to the pane, which records the call in endEdits and
  // writes the entry.
  grid.EndEdit();
  EXPECT_EQ(grid.openEditor(), nullptr);
  ASSERT_EQ(pane.endEdits.size(), 1u);
  EXPECT_EQ(pane.endEdits[0].text, "buy oat milk");
  EXPECT_FALSE(pane.endEdits[0].rich);
  EXPECT_EQ(pane.entries()[0].task, "buy oat milk");
}

TEST_F(ShownPaneTest, TypingIntoTheEmptyLastRowCreatesARecordAndEnterMovesOn) {
  DemoPane pane;
  pane.entries() = {{"one", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  // There is one entry, so item 1 is the empty row that the pane shows below its entries.
  Click(grid, 0, DemoPane::kTask, 1);
  ASSERT_NE(grid.openEditor(), nullptr);
  EXPECT_EQ(grid.openEditor()->toPlainText(), "");
  grid.openEditor()->setPlainText("two\nlines");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(grid.openEditor(), &enter);
  ASSERT_EQ(pane.entries().size(), 2u);
  EXPECT_EQ(pane.entries()[1].task, "two\r\nlines");  // the model keeps CR LF
  // The new empty row is next; Enter opened it for editing.
  EXPECT_EQ(grid.GetSelItem(), 2);
  ASSERT_NE(grid.openEditor(), nullptr);
  // Two entries and the new empty row.
  EXPECT_EQ(pane.GetItemCount(0, 0), 3);
}

TEST_F(ShownPaneTest, EnterOnTheLastItemEndsTheEditAndOpensNothing) {
  DemoPane pane;
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 0);
  ASSERT_NE(grid.openEditor(), nullptr);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // Without entries the empty row is the only item. Nothing was typed, so no entry is made, and
  // there is no next row to move to.
  QApplication::sendEvent(grid.openEditor(), &enter);
  EXPECT_EQ(grid.openEditor(), nullptr);
  EXPECT_EQ(grid.GetSelItem(), 0);
  EXPECT_TRUE(pane.entries().empty());
}

// Tab and Shift+Tab hand the text over and open the next or the previous
// cell that edits in place, along the row and on to the next, round past
// either end; check boxes and disabled cells are passed by.
TEST_F(ShownPaneTest, TabAndShiftTabMoveTheEditAlongTheRows) {
  DemoPane pane;
  pane.entries() = {{"a", false, "x"}, {"b", false, "y"}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 0);
  // Answers "column/item text" of the cell being edited, so a step can be checked with one string.
  const auto at = [&grid] {
    if (!grid.openEditor()) return std::string("no editor");
    return std::to_string(grid.GetSelColumn()) + "/" + std::to_string(grid.GetSelItem()) + " " +
           grid.openEditor()->toPlainText().toStdString();
  };
  const auto key = [&grid](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Inside a lambda an ASSERT leaves just the lambda, not the test. The editor is looked up for
    // each key because the key before may have closed it and opened another.
    ASSERT_NE(grid.openEditor(), nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(grid.openEditor(), &press);
  };
  // Each step starts where the one before ended. Going back from 0/0 lands on 0/2 and not on 2/2,
  // as the empty row's note is passed by. Once "c" has made that row an entry, Tab does stop at
  // 2/2, and the next empty row is 3.
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
    std::string after;
  } steps[] = {
      {"along the row", Qt::Key_Tab, Qt::NoModifier, "a2", "2/0 x"},
      {"on to the next row", Qt::Key_Tab, Qt::NoModifier, nullptr, "0/1 b"},
      {"back along the row", Qt::Key_Backtab, Qt::ShiftModifier, nullptr, "2/0 x"},
      {"shift with tab", Qt::Key_Tab, Qt::ShiftModifier, nullptr, "0/0 a2"},
      {"round past the start", Qt::Key_Backtab, Qt::ShiftModifier, nullptr, "0/2 "},
      {"the empty row's text makes an entry", Qt::Key_Tab, Qt::NoModifier, "c", "2/2 "},
      {"on to the new empty row", Qt::Key_Tab, Qt::NoModifier, nullptr, "0/3 "},
      {"round past the end", Qt::Key_Tab, Qt::NoModifier, nullptr, "0/0 a2"},
  };
  for (const auto& step : steps) {
    // A step without typed text leaves the editor as it opened, which shows that moving alone
    // changes no entry.
    if (step.typed) grid.openEditor()->setPlainText(QString::fromLatin1(step.typed));
    key(step.key, step.modifiers);
    EXPECT_EQ(at(), step.after) << step.name;
  }
  ASSERT_EQ(pane.entries().size(), 3u);
  EXPECT_EQ(pane.entries()[0].task, "a2");
  EXPECT_EQ(pane.entries()[2].task, "c");

  // A row whose text is cleared goes; the row that takes its place is next.
  Click(grid, 0, DemoPane::kTask, 1);
  grid.openEditor()->setPlainText("");
  key(Qt::Key_Tab);
  EXPECT_EQ(at(), "0/1 c");
  EXPECT_EQ(pane.entries().size(), 2u);
}

TEST_F(ShownPaneTest, ClearingARowsTextRemovesTheEntry) {
  DemoPane pane;
  pane.entries() = {{"one", false, ""}, {"two", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 0);
  // An entry without a task is removed and not kept as a blank row, so "two" moves up to index 0.
  grid.openEditor()->setPlainText("");
  grid.EndEdit();
  ASSERT_EQ(pane.entries().size(), 1u);
  EXPECT_EQ(pane.entries()[0].task, "two");
}

// The list shrinks (or the plan goes) under an open editor: its text names
// a cell that now holds another record or none, and is dropped.
TEST_F(ShownPaneTest, AnEditWhoseCellIsGoneIsDroppedNotWrittenElsewhere) {
  DemoPane pane;
  for (const char* task : {"a", "b", "c", "d", "e", "f"}) pane.entries().push_back({task, false, ""});
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 5);
  ASSERT_NE(grid.openEditor(), nullptr);
  grid.openEditor()->setPlainText("typed into f");
  // Shrinks the list behind the grid's back: the editor still stands on item 5 until RefreshAll
  // finds that the cell is gone.
  pane.entries().resize(3);
  pane.RefreshAll();
  EXPECT_EQ(grid.openEditor(), nullptr);
  EXPECT_TRUE(pane.endEdits.empty());
  ASSERT_EQ(pane.entries().size(), 3u);
  EXPECT_EQ(pane.entries()[2].task, "c");
}

TEST_F(ShownPaneTest, DroppingEveryEditHandsNothingToThePanes) {
  DemoPane first;
  DemoPane second;
  first.entries() = {{"a", false, ""}};
  Show(first);
  Show(second);
  Click(*first.GetGrid(), 0, DemoPane::kTask, 0);
  first.GetGrid()->openEditor()->setPlainText("not for the next plan");
  // Static, so it reaches the grids of both panes; the second has no editor open and must not
  // mind.
  CCellGrid::DropAllEdits();
  EXPECT_EQ(first.GetGrid()->openEditor(), nullptr);
  // A refresh after the drop must not bring the text back and hand it over late.
  first.RefreshAll();
  EXPECT_TRUE(first.endEdits.empty());
  EXPECT_EQ(first.entries()[0].task, "a");
}

// Records the areas the grid asks to repaint.
class RepaintRecorder : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    // Collects the regions over several paint events, so the order in which Qt delivers them does
    // not matter.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    // False lets the event go on to the viewport, which still paints itself.
    return false;
  }
};

TEST_F(ShownPaneTest, RefreshingOneCellRepaintsThatCell) {
  DemoPane pane;
  pane.entries() = {{"a", false, ""}, {"b", false, ""}, {"c", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  grid.ClearSelection();
  RepaintRecorder recorder;
  grid.viewport()->installEventFilter(&recorder);
  pane.entries()[2].task = "z";
  grid.Refresh(0, DemoPane::kTask, 2);
  QApplication::processEvents();
  EXPECT_TRUE(recorder.painted.contains(grid.GetCellRect(0, DemoPane::kTask, 2).ToScreen()));
  // QRegion::contains with a rectangle is true for any overlap, so this says that not one pixel of
  // the first cell was painted again.
  EXPECT_FALSE(recorder.painted.contains(grid.GetCellRect(0, DemoPane::kTask, 0).ToScreen()));
}

TEST_F(ShownPaneTest, AddingARecordLaysOutOnlyFromItsRow) {
  DemoPane pane;
  pane.entries() = {{"a", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  const WinRect firstBefore = grid.GetCellRect(0, DemoPane::kTask, 0);
  Click(grid, 0, DemoPane::kTask, 1);
  grid.openEditor()->setPlainText("b\nover two lines");
  grid.EndEdit();
  EXPECT_EQ(grid.GetCellRect(0, DemoPane::kTask, 0), firstBefore);
  // Two lines of 10 pixels and the pixel between them.
  EXPECT_EQ(grid.GetCellRect(0, DemoPane::kTask, 1).Height(), 21);
  EXPECT_EQ(grid.GetCellRect(0, DemoPane::kTask, 2).top, grid.GetCellRect(0, DemoPane::kTask, 1).bottom + 1);
  // The check box column has to follow the task column: its empty row also starts below the row
  // that grew.
  EXPECT_EQ(grid.GetCellRect(0, DemoPane::kDone, 2).top, grid.GetCellRect(0, DemoPane::kDone, 1).bottom + 1);
}

// The editor covers its own cell only, and more of the rows below only
// while its text needs the lines.
TEST_F(ShownPaneTest, TheEditorStaysOnItsCellAndGrowsDownwardsOnlyAsItsTextNeeds) {
  DemoPane pane;
  pane.entries() = {{"one", false, "{\\rtf1\\ansi Hello\\par}"}, {"two", false, "below"}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kNote, 0);
  CVELMDataEdit* editor = grid.openEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsRich());
  // The closing paragraph of the RTF can leave a line end behind, which is trimmed before
  // comparing.
  EXPECT_EQ(editor->toPlainText().trimmed(), "Hello");
  const QRect cell = grid.ShownRect(0, DemoPane::kNote, 0);
  EXPECT_EQ(cell.height(), 10) << "a line of the fixed measurer";
  // The cell is lower than a line of the editor's text: the editor takes
  // that line and no more, so the row below stays in sight.
  const QRect oneLine(cell.topLeft(), QSize(cell.width(), std::max(cell.height(), editor->TextHeight())));
  EXPECT_EQ(editor->geometry(), oneLine);
  // 400 characters need several lines, so the editor has to grow beyond its cell, keeping its
  // corner and width.
  editor->setPlainText(QString("word ").repeated(80));
  EXPECT_EQ(editor->geometry().topLeft(), cell.topLeft());
  EXPECT_EQ(editor->width(), cell.width());
  EXPECT_GE(editor->height(), editor->TextHeight());
  EXPECT_GT(editor->height(), 3 * oneLine.height());
  editor->setPlainText("short");
  EXPECT_EQ(editor->geometry(), oneLine);
  grid.EndEdit();
  ASSERT_EQ(pane.endEdits.size(), 1u);
  // The cell decides whether an edit is rich: setPlainText above does not turn the note into a
  // plain edit.
  EXPECT_TRUE(pane.endEdits[0].rich);
}

TEST_F(ShownPaneTest, EscapeEndsTheEditAndKeepsTheCellsText) {
  DemoPane pane;
  pane.entries() = {{"buy milk", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 0);
  ASSERT_NE(grid.openEditor(), nullptr);
  grid.openEditor()->setPlainText("typed by mistake");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(grid.openEditor(), &escape);
  EXPECT_EQ(grid.openEditor(), nullptr);
  // Escape does not tell the pane that an edit ended, unlike EndEdit and Enter.
  EXPECT_TRUE(pane.endEdits.empty());
  EXPECT_EQ(pane.entries()[0].task, "buy milk");
  // The text laid out in the grid is unchanged too, not just the entry.
  EXPECT_EQ(*grid.screenLayout().GetItemText(0, DemoPane::kTask, 0), "buy milk");
}

// Wherever the click lands (on the grid, or on the editor grown over the
// rows below), the edit is committed and the clicked cell does what a click
// on it does: here its editor opens.
TEST_F(ShownPaneTest, AClickOnAnotherCellCommitsTheEditAndActsOnThatCell) {
  DemoPane pane;
  pane.entries() = {{"one", false, "a"}, {"two", false, "b"}, {"three", false, "c"}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 0);
  grid.openEditor()->setPlainText("first");
  // Closes the editor on row 0 and opens one on row 1 with a single click.
  ClickWhereShown(grid, CellCentre(grid, 0, DemoPane::kTask, 1));
  ASSERT_EQ(pane.endEdits.size(), 1u);
  EXPECT_EQ(pane.endEdits[0].i, 0);
  EXPECT_EQ(pane.entries()[0].task, "first");
  ASSERT_NE(grid.openEditor(), nullptr);
  EXPECT_EQ(grid.GetSelItem(), 1);
  EXPECT_EQ(grid.openEditor()->toPlainText(), "two");

  Click(grid, 0, DemoPane::kNote, 0);
  grid.openEditor()->setPlainText(QString("note ").repeated(60));
  const QPoint third = CellCentre(grid, 0, DemoPane::kNote, 2);
  // A text editor takes its clicks on an inner viewport widget, so the child found at the point is
  // that widget and its parent is the editor.
  ASSERT_EQ(grid.viewport()->childAt(third)->parentWidget(), grid.openEditor()) << "the editor lies over row 3";
  ClickWhereShown(grid, third);
  // Three edits have ended by now: "first", then "two", which ended unchanged at the click on the
  // note, and the long note. An unchanged text is handed over as well.
  ASSERT_EQ(pane.endEdits.size(), 3u);
  EXPECT_EQ(pane.endEdits[2].c, DemoPane::kNote);
  EXPECT_EQ(pane.endEdits[2].i, 0);
  ASSERT_NE(grid.openEditor(), nullptr);
  EXPECT_EQ(grid.GetSelItem(), 2);
  EXPECT_EQ(grid.openEditor()->toPlainText(), "c");
}

// Clearing the edited row removes its record: the click still reaches the
// record that was clicked, now a row higher.
TEST_F(ShownPaneTest, AClickAfterAnEditThatRemovesARowReachesTheRecordClicked) {
  DemoPane pane;
  pane.entries() = {{"a", false, ""}, {"b", false, ""}, {"c", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 0);
  grid.openEditor()->setPlainText("");
  // The point is worked out before the click is sent, while "c" still stands on row 2.
  ClickWhereShown(grid, CellCentre(grid, 0, DemoPane::kTask, 2));
  ASSERT_EQ(pane.entries().size(), 2u);
  ASSERT_NE(grid.openEditor(), nullptr);
  EXPECT_EQ(grid.GetSelItem(), 1);
  EXPECT_EQ(grid.openEditor()->toPlainText(), "c");
}

// In row selection another column of the selected row is another cell: its
// click ends the edit of the first and edits its own.
TEST_F(ShownPaneTest, InRowSelectionAnotherColumnOfTheRowTakesTheEdit) {
  DemoPane pane(SelectionMode::Row);
  // Text in both columns of one row: the selected row stays the same from one click to the next,
  // so a check of the row alone would miss the change of cell.
  pane.entries() = {{"task", false, "note"}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kTask, 0);
  grid.openEditor()->setPlainText("task edited");
  ClickWhereShown(grid, CellCentre(grid, 0, DemoPane::kNote, 0));
  ASSERT_NE(grid.openEditor(), nullptr);
  // Task and note differ in kind, so a rich editor proves that the second cell opened its own and
  // did not take over the first one.
  EXPECT_TRUE(grid.openEditor()->IsRich());
  EXPECT_EQ(grid.openEditor()->toPlainText(), "note");
  grid.openEditor()->setPlainText("note edited");
  grid.EndEdit();
  EXPECT_EQ(pane.entries()[0].task, "task edited");
  EXPECT_EQ(pane.entries()[0].note, "note edited");
}

TEST_F(ShownPaneTest, LongTextsReachThePaneWhole) {
  DemoPane pane;
  const QString longText(40000, 'x');
  pane.entries() = {{longText, false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  // The press scrolls the tall cell's bottom into view; the release is over it still.
  SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 0, DemoPane::kTask, 0));
  // The centre is worked out again, because the press has scrolled the grid.
  SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(grid, 0, DemoPane::kTask, 0));
  grid.EndEdit();
  ASSERT_EQ(pane.endEdits.size(), 1u);
  // Nothing was typed, yet the text goes through the editor and back; a limit on its length
  // anywhere on the way would shorten it.
  EXPECT_EQ(pane.endEdits[0].text.size(), 40000);
}

TEST_F(ShownPaneTest, CheckBoxesToggleOnReleaseAndDisabledCellsDoNothing) {
  DemoPane pane;
  pane.entries() = {{"one", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, DemoPane::kDone, 0);
  EXPECT_TRUE(pane.entries()[0].done);
  Click(grid, 0, DemoPane::kDone, 0);  // already selected: toggles again
  EXPECT_FALSE(pane.entries()[0].done);
  Click(grid, 0, DemoPane::kDone, 1);  // the empty row's check box is disabled
  // The click still selects the disabled cell, but it ticks nothing and makes no entry.
  EXPECT_EQ(grid.GetSelItem(), 1);
  EXPECT_EQ(pane.entries().size(), 1u);
}

TEST_F(ShownPaneTest, DoubleClickAndContextMenuReachThePane) {
  DemoPane pane;
  pane.entries() = {{"one", false, ""}, {"two", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  const QPoint at = CellCentre(grid, 0, 0, 1);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &twice);
  // CCellSelection lists section, item, column, while CellCentre and IsSelected take section,
  // column, item: column 0, item 1 here is {0, 1, 0}, and column 2, item 0 below is {0, 0, 2}.
  EXPECT_EQ(pane.doubleClicks, (std::vector<CCellSelection>{{0, 1, 0}}));
  const QPoint menuAt = CellCentre(grid, 0, 2, 0);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, menuAt, grid.viewport()->mapToGlobal(menuAt));
  QApplication::sendEvent(grid.viewport(), &menu);
  EXPECT_EQ(pane.contextMenus, (std::vector<CCellSelection>{{0, 0, 2}}));
  // The context menu also selects the cell it opens on.
  EXPECT_TRUE(grid.IsSelected(0, 2, 0));
}

// Menus and dialogs open over the cell clicked: every handler is given the
// cell where it shows, however far the grid is scrolled.
class PopupPane : public DemoPane {
 public:
  velm::CellClick GetItemAction(int s, int c, int i) override {
    // Tasks open a menu and notes a dialog; the check box column keeps the action of DemoPane.
    return c == kTask ? velm::CellClick::Menu : c == kNote ? velm::CellClick::Dialog : DemoPane::GetItemAction(s, c, i);
  }
  int OnItemMenu(int, int, int, const QRect& cell) override { return Handed(cell); }
  int OnItemDialog(int, int, int, const QRect& cell) override { return Handed(cell); }
  void OnItemContextMenu(int, int, int, const QRect& cell) override { Handed(cell); }

  std::vector<QRect> cells;

 private:
  int Handed(const QRect& cell) {
    cells.push_back(cell);
    // The answer 0 goes back to the grid from both the menu and the dialog handler.
    return 0;
  }
};

TEST_F(ShownPaneTest, MenusDialogsAndContextMenusAreHandedTheCellWhereItShows) {
  PopupPane pane;
  for (int n = 0; n < 60; ++n) pane.entries().push_back({QString("entry %1").arg(n), false, "note"});
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  grid.VScroll(CCellGrid::ScrollCode::PageDown);
  ASSERT_GT(grid.scrollY(), 0);
  // Rows lie 11 pixels apart, 10 and a gap, so dividing by 10 and adding 2 gives a row below the
  // top edge. At a scroll of 200 it is row 22, whose top at 242 stands 42 pixels down the window.
  const int row = grid.scrollY() / 10 + 2;
  const QPoint menuAt = CellCentre(grid, 0, DemoPane::kTask, row);
  Click(grid, 0, DemoPane::kTask, row);
  const QPoint dialogAt = CellCentre(grid, 0, DemoPane::kNote, row);
  Click(grid, 0, DemoPane::kNote, row);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, menuAt, grid.viewport()->mapToGlobal(menuAt));
  QApplication::sendEvent(grid.viewport(), &menu);
  // In the order of the events: the task's menu, the note's dialog, then the context menu on the
  // task again.
  ASSERT_EQ(pane.cells.size(), 3u);
  EXPECT_TRUE(pane.cells[0].contains(menuAt)) << "menu";
  EXPECT_TRUE(pane.cells[1].contains(dialogAt)) << "dialog";
  EXPECT_TRUE(pane.cells[2].contains(menuAt)) << "context menu";
}

TEST_F(ShownPaneTest, SelectionModesDecideWhatIsHighlighted) {
  DemoPane rows(SelectionMode::Row);
  rows.entries() = {{"one", false, ""}};
  Show(rows);
  rows.GetGrid()->SelectItem(0, 0, 0);
  // The arguments are section, column, item: column 2 of row 0 is selected although column 0 was
  // chosen, while row 1 below is not.
  EXPECT_TRUE(rows.GetGrid()->IsSelected(0, 2, 0));  // the whole row
  EXPECT_FALSE(rows.GetGrid()->IsSelected(0, 0, 1));

  DemoPane none(SelectionMode::None);
  none.entries() = {{"one", false, ""}};
  Show(none);
  Click(*none.GetGrid(), 0, DemoPane::kDone, 0);
  EXPECT_FALSE(none.GetGrid()->IsSelected(0, DemoPane::kDone, 0));
  EXPECT_FALSE(none.entries()[0].done);  // release actions never run in mode 0
}

TEST_F(ShownPaneTest, ShiftClicksBuildAMultipleSelection) {
  DemoPane pane(SelectionMode::Cells);
  pane.entries() = {{"one", false, ""}, {"two", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  Click(grid, 0, 0, 0, Qt::ShiftModifier);
  Click(grid, 0, 0, 1, Qt::ShiftModifier);
  EXPECT_EQ(grid.selection().size(), 2u);
  // A second Shift click on a selected cell takes it out again, which leaves item 1 alone.
  Click(grid, 0, 0, 0, Qt::ShiftModifier);
  EXPECT_EQ(grid.selection(), (std::vector<CCellSelection>{{0, 1, 0}}));
  // Shift clicks build the selection and open no editor, although these cells edit in place.
  EXPECT_EQ(grid.openEditor(), nullptr);
  const QPoint at = CellCentre(grid, 0, 2, 0);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid.viewport(), &menu);
  ASSERT_EQ(pane.selectionMenus.size(), 1u);
  // The menu was opened on a cell outside the selection, so the pane is given that cell and not
  // the one selected before.
  EXPECT_EQ(pane.selectionMenus[0], (std::vector<CCellSelection>{{0, 0, 2}}));
}

TEST_F(ShownPaneTest, ScrollPositionsStayEvenAndShortContentDoesNotScroll) {
  DemoPane pane;
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  grid.VScroll(CCellGrid::ScrollCode::PageDown);
  // The content is shorter than the window, so there is nowhere to scroll to.
  EXPECT_EQ(grid.scrollY(), 0);
  for (int n = 0; n < 60; ++n) pane.entries().push_back({QString("entry %1").arg(n), false, ""});
  pane.RefreshAll();
  // The largest scroll position is even as well, so the end of the list can be reached without
  // breaking the rule.
  EXPECT_EQ((grid.verticalRange() - grid.viewport()->height()) % 2, 0);
  grid.VScroll(CCellGrid::ScrollCode::LineDown);
  EXPECT_EQ(grid.scrollY(), 10);
  grid.VScroll(CCellGrid::ScrollCode::Thumb, 33);
  // An odd position is rounded up to the next even one, 33 to 34.
  EXPECT_EQ(grid.scrollY(), 34);
  grid.VScroll(CCellGrid::ScrollCode::PageDown);
  grid.VScroll(CCellGrid::ScrollCode::PageDown);
  grid.VScroll(CCellGrid::ScrollCode::PageDown);
  // Paging past the end stops at the largest position, where the last row stands at the foot of
  // the window.
  EXPECT_EQ(grid.scrollY(), grid.verticalRange() - grid.viewport()->height());
  EXPECT_EQ(grid.scrollY() % 2, 0);
  // Clicks land on the cells under the scrolled window.
  Click(grid, 0, 0, 55);
  EXPECT_EQ(grid.GetSelItem(), 55);
  ASSERT_NE(grid.openEditor(), nullptr);
  EXPECT_EQ(grid.openEditor()->toPlainText(), "entry 55");
}

TEST_F(ShownPaneTest, ClickingACellBelowTheWindowScrollsItsBottomIntoView) {
  DemoPane pane;
  for (int n = 0; n < 60; ++n) pane.entries().push_back({QString("entry %1").arg(n), false, ""});
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  const int clientHeight = grid.viewport()->height();
  // Taken while the grid is not scrolled, so its bottom less the window's height is the least
  // scroll that brings the whole cell into view.
  const WinRect cell = grid.GetCellRect(0, 0, 30);
  ASSERT_GT(cell.bottom, clientHeight);
  grid.SelectItem(0, 0, 29);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  Click(grid, 0, 0, 29);
  ASSERT_NE(grid.openEditor(), nullptr);
  const int before = grid.scrollY();
  // Enter ends the edit on row 29 and moves to row 30, and it is this move that must scroll.
  QApplication::sendEvent(grid.openEditor(), &enter);
  EXPECT_GE(grid.scrollY(), cell.bottom - clientHeight);
  EXPECT_GE(grid.scrollY(), before);
  EXPECT_EQ(grid.scrollY() % 2, 0);
}

TEST_F(ShownPaneTest, MenuActionsRunOnThePressAndDialogActionsOnTheRelease) {
  class ActionPane : public DemoPane {
   public:
    velm::CellClick GetItemAction(int, int c, int) override {
      return c == kTask ? velm::CellClick::Menu : velm::CellClick::Dialog;
    }
  } pane;
  pane.entries() = {{"one", false, "note"}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  // No release follows, so the menu message below can have come from the press alone.
  SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 0, DemoPane::kTask, 0));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Menu"});
  SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 0, DemoPane::kNote, 0));
  EXPECT_EQ(ui.messageTexts().size(), 1u);  // the dialog waits for the release
  SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(grid, 0, DemoPane::kNote, 0));
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Menu", "Dialog"}));
}

TEST_F(ShownPaneTest, DisabledSelectedCellsKeepTheirBackgroundAndCheckBoxesAreCentred) {
  class ColouredPane : public DemoPane {
   public:
    // The low byte is red, then green, then blue: 0xAAFFFF has blue 0xAA, the QColor(0xFF, 0xFF,
    // 0xAA) compared below.
    ColorRef GetItemBkColor(int, int, int) override { return 0x02AAFFFF; }  // pale yellow
    bool IsItemEnabled(int, int c, int) override { return c != kTask; }
  } pane;
  pane.entries() = {{"one", true, ""}, {"two", false, ""}};
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  // The task column is disabled in this pane, so the selected cell must keep its own colour
  // instead of the highlight.
  grid.SelectItem(0, DemoPane::kTask, 0);
  const QImage picture = grid.viewport()->grab().toImage();
  const WinRect task = grid.GetCellRect(0, DemoPane::kTask, 0);
  // A pixel near the top right corner, away from the short text at the left.
  EXPECT_EQ(picture.pixelColor(task.right - 2, task.top + 1), QColor(0xFF, 0xFF, 0xAA));
  // The 13 x 13 box sits in the middle of its cell: its frame is dark, the
  // pixels just outside it show the cell's background.
  const WinRect done = grid.GetCellRect(0, DemoPane::kDone, 1);
  // Item 1 is not ticked. Half the width left over stands on each side of the box.
  const int left = done.left + (done.Width() - 13) / 2;
  const int top = done.top + (done.Height() - 13) / 2;
  EXPECT_EQ(picture.pixelColor(left + 1, top + 6), QColor(Qt::black));
  // Two pixels to the left of the frame pixel above and one outside the box; a box out of place by
  // that much fails one of the two checks.
  EXPECT_EQ(picture.pixelColor(left - 1, top + 6), QColor(0xFF, 0xFF, 0xAA));
}

// Twenty notches scrolled 80 pixels once; a notch is about three lines now.
TEST_F(ShownPaneTest, AWheelNotchScrollsAboutThreeTextLines) {
  DemoPane pane;
  for (int n = 0; n < 200; ++n) pane.entries().push_back({QString("Entry %1").arg(n), false, ""});
  Show(pane);
  CCellGrid& grid = *pane.GetGrid();
  // Three lines of 10 pixels, each with its gap: 33. Scroll positions are even, hence the
  // tolerance of one below.
  const int threeLines = 3 * (pane.GetLinesHeight(0, 0, 1) + 1);
  const auto turn = [&](int eighths) {
    const QPoint at = grid.viewport()->rect().center();
    QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
  };
  // Qt counts wheel turns in eighths of a degree, 120 to a notch; a negative turn scrolls down.
  turn(-120);
  EXPECT_NEAR(grid.scrollY(), threeLines, 1);
  for (int notch = 1; notch < 20; ++notch) turn(-120);
  // 20 notches come to 660 pixels, give or take one for the rounding of each notch. The 200 rows
  // are long enough for the end not to cut this short.
  EXPECT_NEAR(grid.scrollY(), 20 * threeLines, 20);
  const int down = grid.scrollY();
  // Steps of 15 are each too small for a notch; their fractions must add up instead of being lost
  // in the rounding.
  for (int step = 0; step < 8; ++step) turn(15);  // a fine wheel: eight steps make a notch
  EXPECT_NEAR(grid.scrollY(), down - threeLines, 4);
  EXPECT_EQ(grid.scrollY() % 2, 0);
}

// Of two lists, the one with the keyboard focus shows its selection in the
// active colours and a dotted frame on its current cell; the other shows
// its selection in the button face.
TEST_F(ShownPaneTest, OnlyTheFocusedListShowsItsFocusAndItsSelectionAsActive) {
  // Declared before the panes, so they are destroyed first and take themselves out of the window.
  // In the other order the window would delete its children, which are locals here.
  QWidget window;
  DemoPane first;
  DemoPane second;
  for (DemoPane* pane : {&first, &second}) {
    pane->setParent(&window);
    pane->entries() = {{"one", false, ""}, {"two", false, ""}};
    pane->GetGrid()->SelectItem(0, DemoPane::kTask, 0);
  }
  second.move(0, 320);
  window.resize(400, 640);
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  const auto cellPixel = [](DemoPane& pane, int dx, int dy) {
    CCellGrid& grid = *pane.GetGrid();
    const QRect cell = grid.ShownRect(0, DemoPane::kTask, 0);
    // Takes a new picture on each call, so it shows the colours after the latest change of focus.
    return grid.viewport()->grab().toImage().pixelColor(cell.left() + dx, cell.top() + dy);
  };
  const QColor active = window.palette().color(QPalette::Active, QPalette::Highlight);
  const QColor face = window.palette().color(QPalette::Button);
  // If the theme gave both the same colour, the comparisons below would tell nothing.
  ASSERT_NE(active, face);
  // Run both ways round, so that the pane which loses the focus is seen to change back.
  for (const auto& [focused, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
    focused->GetGrid()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(focused->GetGrid()->hasFocus());
    // Three pixels in from the corner, inside the dotted frame on the cell's edge.
    EXPECT_EQ(cellPixel(*focused, 3, 3), active);
    EXPECT_EQ(cellPixel(*other, 3, 3), face);
    // The dotted frame runs along the cell's top edge.
    bool dotted = false;
    // A dotted line leaves pixels out, so four neighbours are tried and one in the text colour is
    // enough.
    for (int x = 0; x < 4; ++x) dotted |= cellPixel(*focused, x, 0) == window.palette().color(QPalette::Text);
    EXPECT_TRUE(dotted);
    EXPECT_NE(cellPixel(*other, 0, 0), window.palette().color(QPalette::Text));
  }
  // The loop ended with the focus on the second pane, so the first can have it only through this
  // click.
  Click(*first.GetGrid(), 0, DemoPane::kDone, 1);
  EXPECT_TRUE(first.GetGrid()->hasFocus()) << "a click on a list gives it the focus";
}

}  // namespace
}  // namespace velm::test
