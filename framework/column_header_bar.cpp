/*
 * Shares the bar's width among the columns and places a header button over each. The buttons hold
 * their column's width rule, cell type and click action, and the column queries read them back
 * from there. Computed widths are cached and renewed when the button count, the bar's width or the
 * minimum width changes. Adding a column, resizing, scrolling or setting a new minimum places the
 * buttons again.
 */
#include "framework/column_header_bar.h"

#include <QPainter>

#include "framework/header_button.h"

namespace {

bool IsFixed(const velm::ColumnWidth& rule) { return rule.rule == velm::ColumnWidth::Rule::Fixed; }

}  // namespace

// Fixed columns take their value, the others a percentage of what is left, and a last column that
// is not fixed takes the rest whatever its percentage, so rounding leaves no strip over. For fixed
// 50, 30% and 70% in 351, 301 is free: the widths are 50, 90 and 211.
std::vector<int> ComputeColumnWidths(const std::vector<velm::ColumnWidth>& rules, int clientWidth, int minWidth) {
  const int total = std::max(clientWidth, minWidth);
  int fixed = 0;
  for (const velm::ColumnWidth& rule : rules) {
    if (IsFixed(rule)) fixed += rule.value;
  }
  const int free = total - fixed;
  std::vector<int> widths;
  int shared = 0;
  for (std::size_t c = 0; c < rules.size(); ++c) {
    const velm::ColumnWidth& rule = rules[c];
    int width = 0;
    if (IsFixed(rule)) {
      width = rule.value;
    } else if (c + 1 == rules.size()) {
      width = free - shared;
    } else {
      width = static_cast<int>(rule.value * static_cast<double>(free) / 100.0);
      shared += width;
    }
    widths.push_back(width);
  }
  return widths;
}

CColumnHeaderBar::CColumnHeaderBar(QWidget* parent) : QWidget(parent) {}

bool CColumnHeaderBar::AddColumn(const QString& title, velm::ColumnWidth width, const QObject* owner,
                                 velm::CellKind cellType, velm::CellClick clickAction, bool visible, bool showHeader) {
  // The bar is the button's Qt parent and deletes it at the end; buttons_ only points to it.
  auto* button = new CHeaderButton(title, this);
  button->setVisible(visible || showHeader);
  // The owner only decides whether the button can be pressed; it is not kept.
  button->setEnabled(owner != nullptr);
  button->SetWidth(width);
  button->SetCellType(cellType);
  button->SetClickAction(clickAction);
  buttons_.push_back(button);
  widths_.clear();
  LayOut();
  return true;
}

void CColumnHeaderBar::RemoveAllColumns() {
  for (CHeaderButton* button : buttons_) delete button;
  buttons_.clear();
  widths_.clear();
}

std::vector<velm::ColumnWidth> CColumnHeaderBar::Rules() const {
  std::vector<velm::ColumnWidth> rules;
  for (const CHeaderButton* button : buttons_) rules.push_back(button->GetWidth());
  return rules;
}

const std::vector<int>& CColumnHeaderBar::Widths() const {
  // A changed width rule alone does not renew the cache, so code that changes one must clear
  // widths_.
  if (widths_.size() != buttons_.size() || widthsFor_ != width() || widthsMin_ != minWidth_) {
    widths_ = ComputeColumnWidths(Rules(), width(), minWidth_);
    widthsFor_ = width();
    widthsMin_ = minWidth_;
  }
  return widths_;
}

int CColumnHeaderBar::GetColumnWidth(int c) const { return IsColumn(c) ? Widths()[c] : 0; }

velm::CellKind CColumnHeaderBar::GetColumnType(int c) const {
  return IsColumn(c) ? buttons_[c]->GetCellType() : velm::CellKind::None;
}

velm::CellClick CColumnHeaderBar::GetColumnAction(int c) const {
  return IsColumn(c) ? buttons_[c]->GetClickAction() : velm::CellClick::None;
}

// Leaves the caller's string as it was when there is no such column.
void CColumnHeaderBar::GetColumnTitle(int c, QString* out) const {
  if (IsColumn(c)) *out = buttons_[c]->text();
}

CHeaderButton* CColumnHeaderBar::GetButton(int c) const { return IsColumn(c) ? buttons_[c] : nullptr; }

void CColumnHeaderBar::SetMinWidth(int width) {
  minWidth_ = width;
  LayOut();
}

void CColumnHeaderBar::SetScrollOffset(int x) {
  // A hidden bar does not take the offset over, so it has to be set again once the bar is shown.
  if (!isVisible() || x == scrollOffset_) return;
  scrollOffset_ = x;
  LayOut();
  // Repaints at once, not at the next pass of the event loop.
  for (CHeaderButton* button : buttons_) button->repaint();
}

int CColumnHeaderBar::GetFixedWidth() const {
  int fixed = 0;
  for (const CHeaderButton* button : buttons_) {
    if (IsFixed(button->GetWidth())) fixed += button->GetWidth().value;
  }
  return fixed;
}

void CColumnHeaderBar::LayOut() {
  const std::vector<int>& widths = Widths();
  // Scrolled by 40, a first column of 100 starts at -40 and the second at 60.
  int x = -scrollOffset_;
  for (std::size_t c = 0; c < buttons_.size(); ++c) {
    buttons_[c]->setGeometry(x, 0, widths[c], height());
    x += widths[c];
  }
}

void CColumnHeaderBar::resizeEvent(QResizeEvent*) { LayOut(); }

void CColumnHeaderBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}
