// The grid's interactive side: scrolling, clicks, context menus and the
// in-place editors.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <limits>
#include <utility>

#include "framework/cell_grid.h"
#include "framework/planner_pane.h"
#include "framework/velm_data_edit.h"

namespace {

constexpr int kObjectTopMargin = 4;

}  // namespace

void CCellGrid::UpdateScrollBars(bool repaint) {
  const int total = screenLayout_.GetTotalHeight();
  const int clientHeight = viewport()->height();
  if (clientHeight >= total) {
    vRange_ = 0;
    scrollY_ = 0;
  } else {
    // Keeps range minus page even, so scroll positions stay even.
    vRange_ = total + (total - clientHeight) % 2;
    scrollY_ = std::min(scrollY_, vRange_ - clientHeight);
  }
  const int clientWidth = viewport()->width();
  if (clientWidth >= contentWidth_) {
    hRange_ = 0;
    scrollX_ = 0;
  } else {
    hRange_ = contentWidth_ + (contentWidth_ - clientWidth) % 2;
    scrollX_ = std::min(scrollX_, hRange_ - clientWidth);
  }
  if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker blocker(bar);
    bar->setRange(0, vRange_ > 0 ? vRange_ - clientHeight : 0);
    bar->setPageStep(vRange_ > 0 ? clientHeight : 0);
    bar->setSingleStep(1);
    bar->setValue(scrollY_);
    bar->setEnabled(vRange_ > 0);
    pane_.OnVertScrolled(scrollY_);
    pane_.OnHorzScrolled(scrollX_);
  }
  if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    QScrollBar* bar = horizontalScrollBar();
    const QSignalBlocker blocker(bar);
    bar->setRange(0, hRange_ > 0 ? hRange_ - clientWidth : 0);
    bar->setPageStep(hRange_ > 0 ? clientWidth : 0);
    bar->setSingleStep(pane_.GetLinesHeight(0, 0, 1));
    bar->setValue(scrollX_);
    bar->setEnabled(hRange_ > 0);
    pane_.OnHorzScrolled(scrollX_);
  }
  if (repaint) viewport()->update();
}

int CCellGrid::ClampVertical(int y) const {
  const int limit = std::max(0, vRange_ - viewport()->height());
  y = std::clamp(y, 0, limit);
  if (y % 2 != 0) ++y;
  return y;
}

void CCellGrid::VScroll(ScrollCode code, int thumb) {
  const int clientHeight = viewport()->height();
  if (screenLayout_.GetTotalHeight() < clientHeight) return;
  int step = 0;
  switch (code) {
    case ScrollCode::LineUp: step = -pane_.GetItemHeight(-1, -1, -1); break;
    case ScrollCode::LineDown: step = pane_.GetItemHeight(-1, -1, -1); break;
    case ScrollCode::PageUp: step = -clientHeight; break;
    case ScrollCode::PageDown: step = clientHeight; break;
    case ScrollCode::Thumb: step = thumb - scrollY_; break;
    case ScrollCode::Other: break;
  }
  const int position = ClampVertical(scrollY_ + step);
  pane_.OnVertScrolled(position);
  const QSignalBlocker blocker(verticalScrollBar());
  verticalScrollBar()->setValue(position);
  ScrollTo(scrollX_, position);
}

// A notch (120 eighths of a degree) scrolls as many text lines as the
// desktop asks, three unless set otherwise.
void CCellGrid::wheelEvent(QWheelEvent* event) {
  if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) return QAbstractScrollArea::wheelEvent(event);
  constexpr int kNotch = 120;
  wheelTurn_ += event->angleDelta().y();
  const int lines = wheelTurn_ * QApplication::wheelScrollLines() / kNotch;
  if (lines != 0) {
    wheelTurn_ -= lines * kNotch / QApplication::wheelScrollLines();
    VScroll(ScrollCode::Thumb, scrollY_ - lines * (pane_.GetLinesHeight(0, 0, 1) + 1));
  }
  event->accept();
}

bool CCellGrid::HasFocusWithin() const { return hasFocus() || (openEditor_ && openEditor_->hasFocus()); }

// The focus frame and the selection's colours follow the focus.
void CCellGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void CCellGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void CCellGrid::OnScrollAction(int action) {
  QScrollBar* bar = verticalScrollBar();
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: VScroll(ScrollCode::LineDown); break;
    case QAbstractSlider::SliderSingleStepSub: VScroll(ScrollCode::LineUp); break;
    case QAbstractSlider::SliderPageStepAdd: VScroll(ScrollCode::PageDown); break;
    case QAbstractSlider::SliderPageStepSub: VScroll(ScrollCode::PageUp); break;
    case QAbstractSlider::SliderMove: VScroll(ScrollCode::Thumb, bar->sliderPosition()); break;
    default: VScroll(ScrollCode::Other); break;
  }
  bar->setSliderPosition(scrollY_);
}

void CCellGrid::ShowHorizontalScrollBar() {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &CCellGrid::OnHorizontalScrollAction);
  UpdateScrollBars(true);
}

void CCellGrid::OnHorizontalScrollAction(int) {
  const int limit = std::max(0, hRange_ - viewport()->width());
  const int position = std::clamp(horizontalScrollBar()->sliderPosition(), 0, limit);
  pane_.OnHorzScrolled(position);
  ScrollTo(position, scrollY_);
}

void CCellGrid::ScrollTo(int x, int y) {
  if (openEditor_) openEditor_->move(openEditor_->pos() - QPoint(x - scrollX_, y - scrollY_));
  scrollX_ = x;
  scrollY_ = y;
  viewport()->update();
}

// Only a cell that ends below the window scrolls it, up to its bottom edge.
void CCellGrid::EnsureCellVisible(const WinRect& rect) {
  const int clientHeight = viewport()->height();
  if (rect.bottom <= scrollY_ + clientHeight) return;
  const int position = ClampVertical(rect.bottom - clientHeight);
  pane_.OnVertScrolled(position);
  const QSignalBlocker blocker(verticalScrollBar());
  verticalScrollBar()->setValue(position);
  ScrollTo(scrollX_, position);
}

void CCellGrid::EnsureObjectVisible(const void* object) {
  int s = -1;
  int c = -1;
  int i = -1;
  pane_.FindItem(&s, &c, &i, object);
  if (s < 0) return;
  const int position = ClampVertical(GetCellRect(s, 0, 0).top - kObjectTopMargin);
  pane_.OnVertScrolled(position);
  const QSignalBlocker blocker(verticalScrollBar());
  verticalScrollBar()->setValue(position);
  ScrollTo(scrollX_, position);
}

std::optional<CCellSelection> CCellGrid::HitTest(const QPoint& windowPoint) const {
  const int x = windowPoint.x() + scrollX_;
  const int y = windowPoint.y() + scrollY_;
  const auto& spans = screenLayout_.columnSpans();
  const auto column = std::find_if(spans.begin(), spans.end(), [x](const auto& span) {
    return span.first <= x && x < span.second;
  });
  if (column == spans.end()) return std::nullopt;
  const int c = static_cast<int>(column - spans.begin());
  for (int s = 0; s < screenLayout_.GetSectionCount(); ++s) {
    const int i = screenLayout_.FirstItemReaching(s, c, y + 1);
    if (i >= screenLayout_.GetItemCount(s, c)) continue;
    const WinRect rect = screenLayout_.GetItemRect(s, c, i);
    if (rect.top <= y && y < rect.bottom) return CCellSelection{s, i, c};
  }
  return std::nullopt;
}

void CCellGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  PressAt(event->position().toPoint(), event->modifiers());
}

bool CCellGrid::IsEditedCellAt(const QPoint& windowPoint) const {
  const std::optional<CCellSelection> hit = HitTest(windowPoint);
  return !hit || (openEditor_ && !selection_.empty() && *hit == selection_.front());
}

// A press on another cell than the edited one ends the edit first; in row
// selection the clicked column becomes the selected cell's, so what the
// release starts and what the edit ends reach the cell clicked.
void CCellGrid::PressAt(const QPoint& windowPoint, Qt::KeyboardModifiers modifiers) {
  pressed_.reset();
  setFocus(Qt::MouseFocusReason);
  std::optional<CCellSelection> hit = HitTest(windowPoint);
  if (!hit) return;
  const QRect shown = ShownRect(hit->section, hit->column, hit->item);
  if (pane_.GetSelectionMode() == SelectionMode::Cells && (modifiers & Qt::ShiftModifier)) {
    EndEdit();
    const auto found = std::find(selection_.begin(), selection_.end(), *hit);
    if (found != selection_.end()) {
      selection_.erase(found);
    } else {
      selection_.push_back(*hit);
    }
    EnsureCellVisible(GetCellRect(hit->section, hit->column, hit->item));
    viewport()->update();
    return;
  }
  if (openEditor_ && !IsEditedCellAt(windowPoint)) {
    hit = EndEditBefore(*hit);
    if (!hit) return;
  }
  const auto [s, i, c] = *hit;
  pressed_ = hit;
  pressedRect_ = shown;
  const bool anotherCellOfTheRow = IsSelected(s, c, i) && !(selection_.front() == *hit);
  if (!IsSelected(s, c, i) || (anotherCellOfTheRow && pane_.GetSelectionMode() == SelectionMode::Row)) {
    EndEdit();
    lastClicked_ = *hit;
    lastClickedRect_ = GetCellRect(s, c, i);
    const std::optional<CCellSelection> previous =
        selection_.empty() ? std::nullopt : std::optional(selection_.front());
    SelectItem(s, c, i);
    if (previous) PaintItem(previous->section, previous->column, previous->item);
    PaintItem(s, c, i);
    EnsureCellVisible(lastClickedRect_);
  }
  pane_.OnItemMouseDown(s, c, i);
  if (!pane_.IsItemEnabled(s, c, i)) return;
  const velm::CellClick action = pane_.GetItemAction(s, c, i);
  if (action == velm::CellClick::Menu) {
    pane_.OnItemMenu(s, c, i, ShownRect(s, c, i));
  } else if (action == velm::CellClick::Custom) {
    pane_.OnItemCustomAction(s, c, i);
  }
}

// Ending the edit may add or remove the edited record above the clicked
// one: the clicked record keeps its place among the others, not its index.
std::optional<CCellSelection> CCellGrid::EndEditBefore(CCellSelection clicked) {
  const CCellSelection edited = selection_.front();
  const int before = pane_.GetItemCount(clicked.section, clicked.column);
  EndEdit();
  const int after = pane_.GetItemCount(clicked.section, clicked.column);
  const bool above = edited.section == clicked.section && edited.item < clicked.item &&
                     (edited.column == clicked.column || pane_.IsTableLayout());
  if (above) clicked.item += after - before;
  if (clicked.section >= pane_.GetSectionCount() || clicked.item < 0 || clicked.item >= after) return std::nullopt;
  return clicked;
}

void CCellGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
  ReleaseAt(event->position().toPoint(), event->modifiers());
}

// Over the cell pressed, where it shows or where it showed at the press.
void CCellGrid::ReleaseAt(const QPoint& windowPoint, Qt::KeyboardModifiers modifiers) {
  const std::optional<CCellSelection> pressed = std::exchange(pressed_, std::nullopt);
  if (pane_.GetSelectionMode() == SelectionMode::Cells && (modifiers & Qt::ShiftModifier)) return;
  if (!pressed || !(pressedRect_.contains(windowPoint) || HitTest(windowPoint) == pressed)) return;
  if (!IsSelected(pressed->section, pressed->column, pressed->item)) return;
  ReleaseAction(pressed->section, pressed->column, pressed->item);
}

void CCellGrid::ReleaseAction(int s, int c, int i) {
  if (!pane_.IsItemEnabled(s, c, i)) return;
  const QRect cell = ShownRect(s, c, i);
  switch (pane_.GetItemAction(s, c, i)) {
    case velm::CellClick::Edit: OpenEditor(s, c, i, false); break;
    case velm::CellClick::RichEdit: OpenEditor(s, c, i, true); break;
    case velm::CellClick::Dialog: pane_.OnItemDialog(s, c, i, cell); break;
    case velm::CellClick::Toggle: pane_.OnItemToggle(s, c, i); break;
    default: break;
  }
}

// A double click is not a second press: Windows gives it no click action.
void CCellGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (const std::optional<CCellSelection> hit = HitTest(event->position().toPoint())) {
    pane_.OnItemDoubleClick(hit->section, hit->column, hit->item);
  }
}

void CCellGrid::contextMenuEvent(QContextMenuEvent* event) { ContextMenuAt(event->pos()); }

void CCellGrid::ContextMenuAt(const QPoint& windowPoint) {
  const std::optional<CCellSelection> hit = HitTest(windowPoint);
  if (!hit) return;
  const auto [s, i, c] = *hit;
  EndEdit();
  if (!IsSelected(s, c, i)) {
    SelectItem(s, c, i);
    viewport()->update();
  }
  const QRect cell = ShownRect(s, c, i);
  switch (pane_.GetSelectionMode()) {
    case SelectionMode::Cell:
    case SelectionMode::Row: pane_.OnItemContextMenu(s, c, i, cell); break;
    case SelectionMode::Cells: pane_.OnSelectionContextMenu(selection_, cell); break;
    default: break;
  }
}

void CCellGrid::OpenEditor(int s, int c, int i, bool rich) {
  if (!richEditor_) {
    richEditor_ = std::make_unique<CVELMDataEdit>(*this, true, viewport());
    richEditor_->setFont(font_);
    plainEditor_ = std::make_unique<CVELMDataEdit>(*this, false, viewport());
  }
  CVELMDataEdit* editor = rich ? richEditor_.get() : plainEditor_.get();
  openEditor_ = editor;
  editor->SetTextFont(2);
  const WinRect rect = GetCellRect(s, c, i);
  editor->setGeometry(rect.left - scrollX_, rect.top - scrollY_, rect.Width(), rect.Height());
  editor->raise();
  editor->show();
  const std::optional<QString> text = pane_.GetItemText(s, c, i, true);
  editor->SetRichText(text.value_or(QString()));
  editor->selectAll();
  editor->document()->clearUndoRedoStacks();
  FitEditor();
  editor->setFocus(Qt::OtherFocusReason);
}

// The editor is never lower than a line of its text, though its cell be
// lower (a cell sized in the grid's font, the editor writing in the text
// font). Half a line more than that still fits its text: a cell one line
// high keeps the editor one line high.
void CCellGrid::FitEditor() {
  if (!openEditor_ || selection_.empty()) return;
  const CCellSelection& cell = selection_.front();
  const WinRect rect = GetCellRect(cell.section, cell.column, cell.item);
  const int line = openEditor_->fontMetrics().lineSpacing();
  const int least = std::max(rect.Height(), line);
  const int needed = openEditor_->TextHeight();
  openEditor_->resize(rect.Width(), needed > least + line / 2 ? needed : least);
}

// The whole text goes back to the pane, however long: cutting it here would
// lose the end of a long stored text that was only looked at. A cell that is
// gone (its list shrank under the editor) takes nothing: its indices now name
// another record or none.
void CCellGrid::EndEdit() {
  lastClickedRect_ = WinRect{};
  CVELMDataEdit* editor = openEditor_;
  if (!editor) return;
  const int s = GetSelSection();
  const int c = GetSelColumn();
  const int i = GetSelItem();
  const bool cellExists = s >= 0 && s < pane_.GetSectionCount() && i >= 0 && i < pane_.GetItemCount(s, c);
  QString text = editor->WindowText();
  DropEdit();
  if (cellExists) pane_.OnEndEdit(s, c, i, &text, editor->IsRich() ? editor : nullptr);
}

void CCellGrid::DropEdit() {
  lastClickedRect_ = WinRect{};
  CVELMDataEdit* editor = openEditor_;
  if (!editor) return;
  openEditor_ = nullptr;
  if (editor->hasFocus()) setFocus(Qt::OtherFocusReason);
  editor->hide();
  viewport()->update(editor->geometry());
}

void CCellGrid::AdvanceEdit() {
  EndEdit();
  if (selection_.size() != 1 || !pane_.AdvanceOnEnter()) return;
  const auto [s, i, c] = selection_.front();
  if (i >= pane_.GetItemCount(s, c) - 1) return;
  SelectItem(s, c, i + 1);
  EnsureCellVisible(GetCellRect(s, c, i + 1));
  ReleaseAction(s, c, i + 1);
}

// The cell edited is found again by where it stood: ending the edit may
// have removed its row, and then the row that took its place is next.
void CCellGrid::MoveEdit(bool forward) {
  if (selection_.empty()) return EndEdit();
  const auto [s, i, c] = selection_.front();
  const WinRect from = GetCellRect(s, c, i);
  const int before = pane_.GetItemCount(s, c);
  EndEdit();
  if (!isVisible()) return;
  const bool rowGone = pane_.GetItemCount(s, c) < before;
  const std::optional<CCellSelection> next = NextEditableCell(from, forward, forward && rowGone);
  if (!next) return;
  SelectItem(next->section, next->column, next->item);
  viewport()->update();
  EnsureCellVisible(GetCellRect(next->section, next->column, next->item));
  ReleaseAction(next->section, next->column, next->item);
}

bool CCellGrid::EditsInPlace(int s, int c, int i) {
  const velm::CellClick action = pane_.GetItemAction(s, c, i);
  return (action == velm::CellClick::Edit || action == velm::CellClick::RichEdit) && pane_.IsItemEnabled(s, c, i);
}

// Reading order runs along a row by the cells' tops and lefts, so the upper
// and the lower cells of a row of split columns each read across the row;
// past either end it wraps round.
std::optional<CCellSelection> CCellGrid::NextEditableCell(const WinRect& from, bool forward, bool fromRowStart) {
  using Place = std::pair<int, int>;
  const auto placeOf = [](const WinRect& rect) { return Place(rect.top, rect.left); };
  const Place origin = fromRowStart ? Place(from.top, std::numeric_limits<int>::min()) : placeOf(from);
  const auto before = [forward](const Place& a, const Place& b) { return forward ? a < b : b < a; };
  // The nearest cell beyond the one edited, and the first from the other end.
  std::optional<std::pair<Place, CCellSelection>> ahead;
  std::optional<std::pair<Place, CCellSelection>> round;
  for (int s = 0; s < screenLayout_.GetSectionCount(); ++s) {
    for (int c = 0; c < screenLayout_.GetColumnCount(); ++c) {
      for (int i = 0; i < screenLayout_.GetItemCount(s, c); ++i) {
        const Place place = placeOf(screenLayout_.GetItemRect(s, c, i));
        auto& found = before(origin, place) ? ahead : round;
        if (found && !before(place, found->first)) continue;
        if (EditsInPlace(s, c, i)) found.emplace(place, CCellSelection{s, i, c});
      }
    }
  }
  if (ahead) return ahead->second;
  if (round) return round->second;
  return std::nullopt;
}
