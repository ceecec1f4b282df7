#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "framework/cell_grid.h"
#include "framework/model_pane.h"
#include "framework/velm_data_edit.h"
#include "tests/support/grid_input.h"
#include "tests/support/scripted_menus.h"
#include "tests/support/typed_edit.h"

namespace velm::test {

// A grid as a user drives it, its cells addressed by what their columns
// mean (the view model's column ids) and its pop-ups answered by command
// or by entry text through the test's scripted menus.
class GridDriver {
 public:
  GridDriver(CModelPane& pane, ScriptedMenus& menus) : pane_(pane), menus_(menus) {}

  CModelPane& pane() const { return pane_; }
  CCellGrid& cells() const { return *pane_.GetGrid(); }

  // The pane's column standing for the id; a test fails on a missing one.
  template <class Id>
  int Column(Id id) const {
    const int c = pane_.ColumnOf(static_cast<int>(id));
    EXPECT_GE(c, 0) << "no column " << static_cast<int>(id);
    return c;
  }

  int Sections() const { return pane_.GetSectionCount(); }
  template <class Id>
  int Items(int s, Id column) const {
    return pane_.GetItemCount(s, Column(column));
  }
  // What a cell shows, "(none)" for no text.
  template <class Id>
  std::string Text(int s, Id column, int i) const {
    return pane_.GetItemText(s, Column(column), i, false).value_or("(none)").toStdString();
  }
  template <class Id>
  ColorRef Color(int s, Id column, int i) const {
    return pane_.GetItemBkColor(s, Column(column), i);
  }
  template <class Id>
  bool Enabled(int s, Id column, int i) const {
    return pane_.IsItemEnabled(s, Column(column), i);
  }
  template <class Id>
  bool Checked(int s, Id column, int i) const {
    return pane_.GetItemCheck(s, Column(column), i);
  }
  // The texts of the pane's first column, row by row, section after section.
  std::vector<std::string> Lines() const {
    std::vector<std::string> texts;
    for (int s = 0; s < pane_.GetSectionCount(); ++s) {
      for (int i = 0; i < pane_.GetItemCount(s, 0); ++i) {
        texts.push_back(pane_.GetItemText(s, 0, i, false).value_or("<none>").toStdString());
      }
    }
    return texts;
  }

  template <class Id>
  void Click(int s, Id column, int i, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    test::Click(cells(), s, Column(column), i, modifiers);
  }
  template <class Id>
  void DoubleClick(int s, Id column, int i) const {
    QMouseEvent twice(QEvent::MouseButtonDblClick, CellCentre(cells(), s, Column(column), i), QPointF(), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cells().viewport(), &twice);
  }
  // A right click, the pop-up answered with the choice (none: dismissed).
  template <class Id>
  void RightClick(int s, Id column, int i) const {
    test::RightClick(cells(), s, Column(column), i);
  }
  template <class Id>
  void Choose(int s, Id column, int i, ScriptedMenus::Choice choice) const {
    menus_.Choose(std::move(choice));
    RightClick(s, column, i);
  }
  // Every laid-out cell, section by section: where it stands, its colour and text.
  std::vector<std::string> LaidOut() const {
    std::vector<std::string> laidOut;
    const CCellLayout& layout = cells().screenLayout();
    for (int s = 0; s < layout.GetSectionCount(); ++s) {
      for (int c = 0; c < layout.GetColumnCount(); ++c) {
        for (int i = 0; i < layout.GetItemCount(s, c); ++i) {
          const WinRect rect = layout.GetItemRect(s, c, i);
          const QString* text = layout.GetItemText(s, c, i);
          laidOut.push_back(QString("%1/%2/%3 (%4,%5)-(%6,%7) %8 %9")
                                .arg(s)
                                .arg(c)
                                .arg(i)
                                .arg(rect.left)
                                .arg(rect.top)
                                .arg(rect.right)
                                .arg(rect.bottom)
                                .arg(layout.GetItemBkColor(s, c, i))
                                .arg(text ? *text : QStringLiteral("(none)"))
                                .toStdString());
        }
      }
    }
    return laidOut;
  }
  // What the grid shows after a refresh is what a full layout of the same
  // plan shows: every row's place, height, colour and text.
  void ExpectAsLaidOutAfresh(const std::string& after) const {
    const std::vector<std::string> refreshed = LaidOut();
    pane_.RefreshAll();
    EXPECT_EQ(refreshed, LaidOut()) << "after " << after;
  }
  // Types each edit in turn, each leaving the grid as a full layout would.
  template <class Id>
  void TypeEachAsLaidOutAfresh(const std::vector<TypedEdit<Id>>& edits) const {
    for (const TypedEdit<Id>& edit : edits) {
      Type(edit.s, edit.column, edit.i, edit.text);
      ExpectAsLaidOutAfresh(edit.name);
    }
  }
  // Types into a cell as the user does: a click opens the editor, the text
  // replaces what it holds and the edit ends.
  template <class Id>
  void Type(int s, Id column, int i, const std::string& text) const {
    Click(s, column, i);
    ASSERT_NE(cells().openEditor(), nullptr) << "no editor on " << s << "/" << static_cast<int>(column) << "/" << i;
    cells().openEditor()->setPlainText(QString::fromStdString(text));
    cells().EndEdit();
  }

 private:
  CModelPane& pane_;
  ScriptedMenus& menus_;
};

}  // namespace velm::test
