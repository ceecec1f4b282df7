#pragma once

#include <optional>
#include <string>
#include <vector>

#include "categories/zuvi_selection.h"
#include "core/grid_model.h"

class CVELMDoc;

// The chosen category's captured items and an empty row for a new one.
// Clearing an item's text takes it off the list (its action stays in the
// plan); selected items become key result areas, must outcomes or actions
// of a must outcome through the pop-up, which changes the horizon pane's
// records: only that answer says the page changed.
class CaptureRows : public velm::GridModel {
 public:
  CaptureRows(CVELMDoc& doc, ZuviSelection& selection, CategoryFamily family)
      : doc_(doc), selection_(selection), family_(family) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  std::optional<velm::PopupMenu> RowsMenu(const std::vector<velm::GridCell>& rows) const override;
  velm::GridResult RunRowsCommand(const std::vector<velm::GridCell>& rows, int command) override;

 private:
  CMasterCategory* category() const;

  CVELMDoc& doc_;
  ZuviSelection& selection_;
  CategoryFamily family_;
};
