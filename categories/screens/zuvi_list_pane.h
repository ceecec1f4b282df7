#pragma once

#include <functional>
#include <memory>

#include "framework/model_pane.h"

// A list of a ZUVI screen over its view model: a press on a row chooses the
// row's record, and whatever an edit or command changed goes back to the
// screen, which shows the records now chosen.
class CZuviListPane : public CModelPane {
  Q_OBJECT

 public:
  CZuviListPane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options, QWidget* parent);

  void Show(std::unique_ptr<velm::GridModel> model);
  // Selects the row's first cell; -1 leaves the selection as it is.
  void MarkRow(int row);

  std::function<void(int row)> onRowChosen;
  std::function<void()> onChanged;
  // A right click chooses the row before its menu shows.
  bool choosesOnRightClick = false;

  void OnItemMouseDown(int s, int c, int i) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;

 protected:
  void OnPageChanged() override;
};

// The number column of a ZUVI list and its text column, each row as high as
// its text.
std::vector<velm::GridColumn> NumberedColumns(const char* title, velm::CellClick textClick);
