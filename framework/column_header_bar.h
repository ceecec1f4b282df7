#pragma once

#include <QWidget>
#include <vector>

#include "core/grid_model.h"

class CHeaderButton;

// The pixel widths of columns with the given width rules: the larger of the
// client and the minimum width is shared out; fixed widths first, then each
// share of the rest, the last shared column taking what remains.
std::vector<int> ComputeColumnWidths(const std::vector<velm::ColumnWidth>& rules, int clientWidth, int minWidth);

// The 18-pixel strip of header buttons across a pane: also the pane's table
// of columns with their titles, widths, cell types and click actions.
class CColumnHeaderBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 18;

  explicit CColumnHeaderBar(QWidget* parent = nullptr);

  int GetHeight() const { return kHeight; }
  // showHeader: the pane shows its header, so every button is visible.
  bool AddColumn(const QString& title, velm::ColumnWidth width, const QObject* owner, velm::CellKind cellType,
                 velm::CellClick clickAction, bool visible, bool showHeader);
  void RemoveAllColumns();
  int GetColumnCount() const { return static_cast<int>(buttons_.size()); }
  int GetColumnWidth(int c) const;
  velm::CellKind GetColumnType(int c) const;
  velm::CellClick GetColumnAction(int c) const;
  void GetColumnTitle(int c, QString* out) const;
  CHeaderButton* GetButton(int c) const;
  void SetMinWidth(int width);
  void SetScrollOffset(int x);
  int GetFixedWidth() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<velm::ColumnWidth> Rules() const;
  // The columns' widths at the bar's width; a grid asks for them at every cell.
  const std::vector<int>& Widths() const;
  void LayOut();
  bool IsColumn(int c) const { return c >= 0 && c < GetColumnCount(); }

  std::vector<CHeaderButton*> buttons_;  // children of the bar
  int minWidth_ = 0;
  int scrollOffset_ = 0;
  // What Widths() computed last, for the columns since added and the bar's
  // width and minimum width then.
  mutable std::vector<int> widths_;
  mutable int widthsFor_ = -1;
  mutable int widthsMin_ = -1;
};
