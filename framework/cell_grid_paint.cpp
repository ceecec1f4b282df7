// Painting the grid's cells; the printer draws through the same cell step.
#include <QPainter>
#include <QPixmapCache>
#include <array>

#include "framework/cell_grid.h"
#include "framework/cell_text_layout.h"
#include "framework/pictures.h"
#include "framework/planner_pane.h"
#include "framework/print_context.h"
#include "framework/text_measurer.h"
#include "framework/velm_data_edit.h"

namespace {

// The screen picture is drawn at its own size, so this value only centres it; the printer value
// below also sets the size drawn.
constexpr int kScreenCheckSize = 13;
constexpr int kPrinterCheckSize = 100;

// Qt's own pixmap cache keeps them: it ends with the application object,
// where a static would end after it.
QPixmap CheckPicture(int id) {
  // The id is part of the key, so each picture has its own entry. The cache may drop entries when
  // it is full; the lookup then fails and the picture is loaded again.
  const QString key = QStringLiteral("velm-check-%1").arg(id);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = LoadPicture(id);
    QPixmapCache::insert(key, picture);
  }
  return picture;
}

// Built anew for each check box drawn, which stays cheap because the pictures come from the pixmap
// cache. Complete asks for all four, so one missing picture stops check boxes on the screen as
// well as on paper.
struct CheckPictures {
  QPixmap screenTicked = CheckPicture(picture_id::kCheckTicked);
  QPixmap screenClear = CheckPicture(picture_id::kCheckClear);
  QPixmap printerTicked = CheckPicture(picture_id::kPrintCheckTicked);
  QPixmap printerClear = CheckPicture(picture_id::kPrintCheckClear);
  bool Complete() const {
    return !screenTicked.isNull() && !screenClear.isNull() && !printerTicked.isNull() && !printerClear.isNull();
  }
};

// The frame lies one pixel outside the cell, in the gap the layout leaves between columns and
// rows, so neighbouring cells share a line instead of drawing two.
void FrameHalftone(QPainter& painter, const QRect& cell) {
  const QRect frame = cell.adjusted(-1, -1, 1, 1);
  const QBrush halftone(QColor(128, 128, 128), Qt::Dense4Pattern);
  painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), halftone);
  painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), halftone);
  painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), halftone);
  painter.fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), halftone);
}

}  // namespace

void CCellGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), ToQColor(kPaletteWhite));
  painter.setFont(font_);
  // From here on the painter takes content coordinates: with scrollY_ at 300, content row 300
  // lands on the viewport's top row. Whatever must stay put on the screen has to add the scroll
  // offset back.
  painter.translate(-scrollX_, -scrollY_);
  const QRect visible(scrollX_, scrollY_, viewport()->width(), viewport()->height());
  const bool bars = pane_.HasSectionBars();
  const int barHeight = pane_.GetSectionBarHeight();
  for (int s = 0; s < screenLayout_.GetSectionCount(); ++s) {
    if (bars) {
      const int top = screenLayout_.GetItemRect(s, 0, 0).top;
      painter.fillRect(QRect(scrollX_, top - 1 - barHeight, visible.width(), barHeight), ToQColor(kPaletteBlack));
    }
    int lowest = 0;
    for (int c = 0; c < screenLayout_.GetColumnCount(); ++c) {
      const int count = screenLayout_.GetItemCount(s, c);
      // Starts at the first cell that reaches the visible area, so a long column scrolled far down
      // costs no walk over the cells above it.
      for (int i = screenLayout_.FirstItemReaching(s, c, visible.top()); i < count; ++i) {
        const WinRect rect = screenLayout_.GetItemRect(s, c, i);
        // Tops grow down a column, so nothing after this cell can be visible either. The test
        // after it cannot end the loop, as it also drops cells scrolled out sideways.
        if (rect.top > visible.bottom()) break;
        if (!rect.ToScreen().intersects(visible)) continue;
        DrawCell(painter, rect, s, c, i, IsSelected(s, c, i), false);
        FrameHalftone(painter, rect.ToScreen());
      }
      // Taken from the last cell of each column, drawn or not, so the closing bar and the footer
      // keep their place below the longest column wherever the view is scrolled.
      if (count > 0) lowest = std::max(lowest, screenLayout_.GetItemRect(s, c, count - 1).bottom);
    }
    if (bars) painter.fillRect(QRect(scrollX_, lowest, visible.width(), barHeight), ToQColor(kPaletteBlack));
    if (const int footer = pane_.GetSectionFooterHeight(s); footer != 0) {
      pane_.DrawSectionFooter(s, painter, QRectF(scrollX_, lowest + barHeight + 1, visible.width(), footer));
    }
  }
  // Comes last so that no cell or footer paints over it.
  if (HasFocusWithin()) DrawFocusFrame(painter);
}

// The pane that takes the keys shows it as desktop lists do: a dotted
// frame on its current cell, or round the list while nothing is selected.
void CCellGrid::DrawFocusFrame(QPainter& painter) const {
  // The painter is already translated, so the viewport's rectangle is moved by the scroll offset
  // to stay still on the screen, while a cell's rectangle is in content coordinates as it is.
  const QRect frame = selection_.empty()
                          ? viewport()->rect().translated(scrollX_, scrollY_)
                          : GetCellRect(GetSelSection(), GetSelColumn(), GetSelItem()).ToScreen();
  painter.save();
  painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height; taking
  // one off keeps the dots inside.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.restore();
}

// Only the list with the focus shows its selection as active; the others
// keep theirs in the button face, as desktop lists do.
QColor CCellGrid::SelectionColor() const {
  return HasFocusWithin() ? palette().color(QPalette::Active, QPalette::Highlight) : palette().color(QPalette::Button);
}

// Tests the same focus condition as SelectionColor; the two must change together or the text may
// not stand out from its background.
QColor CCellGrid::SelectedTextColor() const {
  return HasFocusWithin() ? palette().color(QPalette::Active, QPalette::HighlightedText) : QColor(Qt::black);
}

// Qt paints only inside paint events, so a single cell is repainted by
// asking for its area.
void CCellGrid::PaintItem(int s, int c, int i) {
  const WinRect rect = GetCellRect(s, c, i);
  // Grown by a pixel on each side to take in the halftone frame drawn round the cell, then moved
  // to viewport coordinates, which update expects.
  viewport()->update(rect.ToScreen().adjusted(-1, -1, 1, 1).translated(-scrollX_, -scrollY_));
}

bool CCellGrid::CoveredByEditor(const WinRect& rect) const {
  if (!openEditor_) return false;
  // The layout's rectangle is in content coordinates and has to lose the scroll offset before it
  // can be compared with the editor's geometry.
  return rect.ToScreen().translated(-scrollX_, -scrollY_).intersects(openEditor_->geometry());
}

// Colour and text come from the stored layout, while type, enabled state and check state are asked
// of the pane at drawing time. The rectangle is the caller's and need not be the layout's: the
// printer passes one shifted upwards for an item continued from an earlier page.
void CCellGrid::DrawCell(QPainter& painter, const WinRect& rect, int s, int c, int i, bool selected,
                         bool printing) {
  const CCellLayout& layout = printing ? printLayout_ : screenLayout_;
  const ColorRef bk = layout.GetItemBkColor(s, c, i);
  const bool enabled = pane_.IsItemEnabled(s, c, i);
  const QRectF target = printing ? rect.ToPainter() : QRectF(rect.ToScreen());
  switch (pane_.GetItemType(s, c, i)) {
    case velm::CellKind::Text:
    case velm::CellKind::LaidOutText: {
      // The cell under an opening editor stays blank until the edit ends.
      const bool editorOpening = rect == lastClickedRect_ &&
                                 (pane_.GetItemAction(s, c, i) == velm::CellClick::Edit ||
                                  pane_.GetItemAction(s, c, i) == velm::CellClick::RichEdit);
      // Leaves before painter.save(), so the painter's state stack stays balanced. An open editor
      // has no effect on what is printed.
      if (!printing && (CoveredByEditor(rect) || editorOpening)) return;
      painter.save();
      painter.fillRect(target, ToQColor(kPaletteWhite));
      if (selected && enabled) {
        painter.fillRect(target, SelectionColor());
        painter.setPen(SelectedTextColor());
      } else {
        painter.fillRect(target, ToQColor(bk));
        painter.setPen(QColor(Qt::black));
      }
      // A cell that kept no text gets its background only.
      if (const QString* text = layout.GetItemText(s, c, i)) {
        const QFont& font = printing && printContext_ ? printContext_->cellFont() : font_;
        // Only the left side is indented, and the width that remains is the one the text is
        // wrapped to.
        const QRectF box = target.adjusted(TextIndent(), 0, 0, 0);
        const QRectF shown(scrollX_, scrollY_, viewport()->width(), viewport()->height());
        // Long text starts at the top of its cell and loses the lines cut by the viewport's edge;
        // other text on the screen is centred when it fits. Printed text gets neither treatment.
        const bool longText = !printing && pane_.ShowsLongText();
        CellTextLayout(ToDisplayText(PlainCellText(*text)), font, box.width())
            .Draw(painter, box, !printing && !longText, longText ? &shown : nullptr);
      }
      painter.restore();
      break;
    }
    case velm::CellKind::ColorSwatch:
      painter.fillRect(target, selected ? SelectionColor() : ToQColor(pane_.GetItemColor(s, c, i)));
      break;
    case velm::CellKind::CheckBox: DrawCheckBox(painter, rect, s, c, i, bk, selected, printing); break;
    case velm::CellKind::OwnerDrawn: pane_.DrawItem(painter, target, s, c, i, bk, selected); break;
    default: break;
  }
}

void CCellGrid::DrawCheckBox(QPainter& painter, const WinRect& rect, int s, int c, int i, ColorRef bk,
                             bool selected, bool printing) {
  const CheckPictures checks;
  // Returns before the background is filled, so without the pictures the cell is left untouched.
  if (!checks.Complete()) return;
  const bool ticked = pane_.GetItemCheck(s, c, i);
  const QRectF target = printing ? rect.ToPainter() : QRectF(rect.ToScreen());
  painter.fillRect(target, selected ? SelectionColor() : ToQColor(bk));
  if (printing) {
    const int left = rect.left + (rect.Width() - kPrinterCheckSize) / 2;
    // Printer y grows upwards and heights are negative, so the size is added where the screen
    // branch subtracts it. A cell with top -200 and height -300 has its middle at -350: the box
    // gets top -200 + (-300 + 100) / 2 = -300 and bottom -400.
    const int top = rect.top + (rect.Height() + kPrinterCheckSize) / 2;
    const WinRect box{left, top, left + kPrinterCheckSize, top - kPrinterCheckSize};
    // Scales the picture to the box. The source area is the ticked picture's in both cases, so the
    // two printer pictures need the same size.
    painter.drawPixmap(box.ToPainter(), ticked ? checks.printerTicked : checks.printerClear,
                       QRectF(checks.printerTicked.rect()));
  } else {
    const int left = rect.left + (rect.Width() - kScreenCheckSize) / 2;
    const int top = rect.top + (rect.Height() - kScreenCheckSize) / 2;
    painter.drawPixmap(left, top, ticked ? checks.screenTicked : checks.screenClear);
  }
}
