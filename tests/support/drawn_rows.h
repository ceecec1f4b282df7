#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "framework/cell_grid.h"
#include "framework/model_pane.h"

namespace velm::test {

// What a grid draws is what it laid out: the texts of a column's laid-out
// rows, "(none)" for a row without text.
inline std::vector<std::string> DrawnColumn(CPlannerPane& pane, int c, int s = 0) {
  const CCellLayout& layout = pane.GetGrid()->screenLayout();
  std::vector<std::string> texts;
  for (int i = 0; i < layout.GetItemCount(s, c); ++i) {
    const QString* text = layout.GetItemText(s, c, i);
    texts.push_back(text ? text->toStdString() : "(none)");
  }
  return texts;
}

// Where what a grid draws differs from what its pane answers now (the
// sections, each column's rows and the texts of its text cells): the first
// difference, or nothing when the grid draws what the pane answers.
inline std::string DrawnDifference(CPlannerPane& pane) {
  const CCellLayout& layout = pane.GetGrid()->screenLayout();
  const std::string name = pane.objectName().toStdString();
  const int sections = pane.GetSectionCount();
  const int columns = pane.GetColumnCount();
  if (layout.GetSectionCount() != sections) {
    return name + " draws " + std::to_string(layout.GetSectionCount()) + " sections, its model has " +
           std::to_string(sections);
  }
  for (int s = 0; s < sections; ++s) {
    for (int c = 0; c < columns; ++c) {
      const std::string where = name + " " + std::to_string(s) + "/" + std::to_string(c);
      const int rows = pane.GetItemCount(s, c);
      if (layout.GetItemCount(s, c) != rows) {
        return where + " draws " + std::to_string(layout.GetItemCount(s, c)) + " rows, its model has " +
               std::to_string(rows);
      }
      for (int i = 0; i < rows; ++i) {
        if (pane.GetItemType(s, c, i) != CellKind::Text) continue;
        const std::optional<QString> text = pane.GetItemText(s, c, i, false);
        const QString* drawn = layout.GetItemText(s, c, i);
        if ((drawn != nullptr) != text.has_value() || (drawn && *drawn != *text)) {
          return where + "/" + std::to_string(i) + " draws \"" + (drawn ? drawn->toStdString() : "(none)") +
                 "\", its model has \"" + text.value_or("(none)").toStdString() + "\"";
        }
      }
    }
  }
  return {};
}

// The first grid over a view model shown in the window whose drawing differs
// from what its model answers, with the difference; nothing when every such
// grid draws what its model answers.
inline std::string ShownGridsDifference(QWidget& window) {
  for (CModelPane* pane : window.findChildren<CModelPane*>()) {
    if (!pane->isVisible() || !pane->GetGrid() || !pane->GetGrid()->isVisible()) continue;
    const std::string difference = DrawnDifference(*pane);
    if (!difference.empty()) return difference;
  }
  return {};
}

}  // namespace velm::test
