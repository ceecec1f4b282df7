#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/palette_colors.h"
#include "core/popup_menu.h"
#include "core/screen_ids.h"

namespace velm {

// How a grid's cells look and what a click on them does (None: no such column).
enum class CellKind { None = 0, Text, ColorSwatch, CheckBox, OwnerDrawn, LaidOutText };
enum class CellClick { None = 0, Select, Edit, Menu, Dialog, RichEdit, Toggle, Custom };

// A column's width on screen: a share (percent) of the width left by the
// fixed columns, or a fixed number of pixels that grows to fit `widest`.
struct ColumnWidth {
  enum class Rule { Share, Fixed };
  Rule rule = Rule::Share;
  int value = 0;
  static constexpr ColumnWidth Share(int percent) { return {Rule::Share, percent}; }
  static constexpr ColumnWidth Fixed(int pixels) { return {Rule::Fixed, pixels}; }
};

// One column of a grid, on screen and on paper. `id` is what the column
// stands for in its view model (an enum of the model's); cells reach the
// model by it, so a model never depends on where a column stands.
struct GridColumn {
  int id = 0;
  std::string title{};
  ColumnWidth width = ColumnWidth::Share(100);
  CellKind kind = CellKind::Text;
  CellClick click = CellClick::Select;
  // The widest text a fixed column must show whole.
  std::string widest{};
  // The column's share of the printed page's width; it prints when `printed`.
  float printShare = 0;
  bool printed = true;
  // A cell is at least this many lines high.
  int minLines = 1;
  // The columns (by id) whose cells in the same row give this cell its
  // height, the tallest of them, so that a row's cells stand level; none:
  // the cell's own.
  std::vector<int> heightOf{};

  // The column as most grids describe one.
  static GridColumn Of(int id, std::string title, ColumnWidth width, CellClick click = CellClick::Select,
                       float printShare = 0) {
    GridColumn column;
    column.id = id;
    column.title = std::move(title);
    column.width = width;
    column.click = click;
    column.printShare = printShare;
    return column;
  }
};

// How a grid shows outcomes: by nick name or by full text, and whether
// items linked elsewhere carry their mark. The nick-name switch is the
// document's for most grids and a grid's own for some; either outlives the
// grid's view models, which read it and toggle it.
struct OutcomeDisplay {
  std::int32_t& nickNames;
  bool indicators = true;
  bool ShowNickNames() const { return nickNames != 0; }
  void ToggleNickNames() { nickNames = nickNames != 0 ? 0 : 1; }
};

// A cell as a view model sees it: section, the column's id, item.
struct GridCell {
  int s = 0;
  int column = 0;
  int i = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// How much of a grid an edit or command changed.
enum class Refresh {
  None,
  // The cell alone.
  Cell,
  // The cell's section from the cell's item on: rows came, went or grew.
  FromCell,
  // The cell's whole section: its rows' heights changed together.
  Section,
  All,
};

// What follows an edit, a click or a command: the part of the grid to show
// afresh and what the screen does next, in this order: the refresh, the
// message, the sound, the way to another screen.
struct GridResult {
  Refresh refresh = Refresh::None;
  // The totals shown around the grid and the other panes over the same
  // page show the change too.
  bool pageChanged = false;
  // A message box with OK.
  std::string message{};
  // A wave sound played while sounds are on (0: none).
  int sound = 0;
  std::optional<ScreenAddress> goTo{};
  // The rows under the selection moved: nothing stays selected.
  bool clearSelection = false;

  static GridResult Nothing() { return {}; }
  static GridResult Redraw(Refresh refresh) { return {refresh, true, {}, 0, {}}; }
  static GridResult Refused(std::string message) { return {Refresh::None, false, std::move(message), 0, {}}; }
  static GridResult GoTo(ScreenAddress address) { return {Refresh::None, false, {}, 0, address}; }
};

// What a grid pane shows and does, without Qt: the pane asks it for counts,
// texts and colours and hands it every edit, click and menu command; what
// it answers says what the pane does next. A view model stands over the
// records of the plan and the page shown, and lives until either goes.
//
// Cells on the empty rows an editable grid keeps for new records are cells
// like any other: the model counts them (`printing` leaves them out) and
// makes the record when text is typed there.
class GridModel {
 public:
  virtual ~GridModel() = default;

  virtual int SectionCount(bool /*printing*/) const { return 1; }
  virtual int ItemCount(int s, int column, bool printing) const = 0;
  // forEdit: the text the in-place editor starts from.
  virtual std::optional<std::string> Text(const GridCell& cell, bool forEdit) const = 0;
  virtual bool Check(const GridCell& /*cell*/) const { return false; }
  virtual bool Enabled(const GridCell& /*cell*/) const { return true; }
  virtual ColorRef Color(const GridCell& /*cell*/) const { return kPaletteWhite; }
  // Lines a cell takes at least, beyond what its column asks.
  virtual int MinLines(const GridCell& /*cell*/) const { return 1; }

  // Typed text left a cell.
  virtual GridResult EndEdit(const GridCell& /*cell*/, const std::string& /*text*/) { return {}; }
  // A check box clicked.
  virtual GridResult Toggle(const GridCell& /*cell*/) { return {}; }
  // A click on a dialog cell: the model opens its dialog.
  virtual GridResult ClickDialog(const GridCell& /*cell*/) { return {}; }
  virtual GridResult DoubleClick(const GridCell& /*cell*/) { return {}; }

  // A click on a menu cell (a number pop-up): refused with a message, or the
  // menu whose chosen command goes to RunCommand.
  virtual GridResult RefuseMenu(const GridCell& /*cell*/) const { return {}; }
  virtual std::optional<PopupMenu> CellMenu(const GridCell& /*cell*/) const { return std::nullopt; }
  // A right click: the menu, or none where the cell offers nothing.
  virtual std::optional<PopupMenu> ContextMenu(const GridCell& /*cell*/) const { return std::nullopt; }
  // A command chosen from the cell's pop-up or its context menu.
  virtual GridResult RunCommand(const GridCell& /*cell*/, int /*command*/) { return {}; }

  // A right click on selected rows (grids that select several at once).
  virtual std::optional<PopupMenu> RowsMenu(const std::vector<GridCell>& /*rows*/) const { return std::nullopt; }
  virtual GridResult RunRowsCommand(const std::vector<GridCell>& /*rows*/, int /*command*/) { return {}; }
};

}  // namespace velm
