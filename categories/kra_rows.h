#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "categories/horizon_tab.h"
#include "categories/zuvi_selection.h"
#include "core/grid_model.h"
#include "core/planner_dialogs.h"
#include "projects/project_list.h"

class CVELMDoc;

// What the horizon pane keeps for as long as its screen lives: the tab shown
// (1..4) and whether the made-project and made-block marks show.
struct HorizonPaneState {
  int tab = k30Day;
  bool indicators = true;
};

// The dialogs the must outcome commands open, asked for when they open.
struct MustOutcomeDialogs {
  std::function<velm::ProjectDialog&()> project;
  std::function<velm::MoveBlockDialog&()> block;
};

// The key result areas and must outcomes of the chosen category on the
// shown horizon tab: the unassigned must outcomes of the tab, an empty row
// for a new one, then each key result area's heading, its must outcomes of
// the tab and an empty row. Typing on an empty row makes a must outcome of
// the tab, clearing a text deletes its record at once. The must outcome
// the user works on is the selection's; whatever deletes it chooses the
// first row's instead, so no command reaches a deleted record.
class KRARows : public velm::GridModel {
 public:
  enum Column { kNumber, kText };
  enum class Kind { Unassigned, NewUnassigned, Heading, InKRA, NewInKRA };
  struct Row {
    Kind kind = Kind::NewUnassigned;
    // The key result area's place, -1 for the unassigned rows.
    int kra = -1;
    // The must outcome's place in its list.
    int index = -1;
    CMustOutcome* mustOutcome = nullptr;
  };
  // Key result area headings, palette-relative RGB(255, 195, 245).
  static constexpr ColorRef kHeadingColor = 0x02F5C3FF;

  KRARows(CVELMDoc& doc, ZuviSelection& selection, CategoryFamily family, HorizonPaneState& state,
          MustOutcomeDialogs dialogs, velm::ProjectView* view);

  // Printing leaves out the empty rows.
  std::vector<Row> Rows(bool printing = false) const;
  // Null for headings, empty rows and rows past the end.
  CMustOutcome* MustOutcomeAtRow(int row) const;
  std::int32_t MustOutcomeIdAtRow(int row) const;
  // The row showing the must outcome, -1 when none does.
  int RowOf(std::int32_t mustOutcomeId) const;

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  ColorRef Color(const velm::GridCell& cell) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 private:
  CMasterCategory* category() const;
  std::int32_t areaId() const;
  CKeyResultArea* KRAOf(const Row& row) const;
  HorizonPlace PlaceOf(const Row& row) const;
  std::optional<Row> RowAt(int i) const;
  CMustOutcome& NewMustOutcome(const Row& row, const std::string& text);
  void Delete(const Row& row);
  velm::GridResult Renumber(const Row& row, int number);
  velm::GridResult RunMustOutcomeCommand(const Row& row, int command);
  // The first row's must outcome becomes the one worked on.
  velm::GridResult ChooseFirstRow();

  CVELMDoc& doc_;
  ZuviSelection& selection_;
  CategoryFamily family_;
  HorizonPaneState& state_;
  MustOutcomeDialogs dialogs_;
  velm::ProjectView* view_;
};
