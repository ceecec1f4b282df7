#pragma once

#include <optional>
#include <string>

#include "categories/master_category.h"
#include "core/grid_model.h"

class CLifePlanSelection;
class CVELMDoc;

// One list of the chosen master category in a box of its own: its roles or
// one of its goal lists. A row for each entry and an empty row after them
// for a new one; no rows at all while no category is chosen or the chosen
// one is gone, so nothing typed is lost. Typing on the empty row appends an
// entry, emptying an entry removes it (a goal's action stays in the plan)
// and other text replaces it. A professional or company category has one
// role text, shown on its one row: emptied, that text is cleared.
class CategoryListRows : public velm::GridModel {
 public:
  enum Column { kEntry };
  // The list's one column under its title, in a box.
  static std::vector<velm::GridColumn> Columns(const char* title);

  // The roles when no goal list is given.
  CategoryListRows(CVELMDoc& doc, std::optional<GoalList> goals) : doc_(doc), goals_(goals) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  // The empty row is two lines high.
  int MinLines(const velm::GridCell& cell) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;

  // The entries, without the empty row.
  int EntryCount() const;

 private:
  CLifePlanSelection& selection() const;
  const std::string* EntryText(int i) const;
  void Remove(int i);
  void Append(const std::string& text);
  void Replace(int i, const std::string& text);

  CVELMDoc& doc_;
  std::optional<GoalList> goals_;
};
