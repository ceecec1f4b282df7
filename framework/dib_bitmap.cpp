/*
 * Loads a picture by id on first use, draws it once or tiled, and classifies colour depths.
 * LoadBitmap only stores the id; the first call that needs the pixmap loads it, and later calls
 * share that copy.
 */
#include "framework/dib_bitmap.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "framework/pictures.h"

bool CDibBitmap::LoadBitmap(int id) {
  id_ = id;
  // Drops the picture of the previous id, which pixmap() would otherwise go on returning.
  pixmap_.reset();
  return true;
}

const QPixmap& CDibBitmap::pixmap() const {
  // An empty pixmap is kept too, so a failed load is not tried again at each draw.
  if (!pixmap_) pixmap_ = id_ != 0 ? LoadPicture(id_) : QPixmap();
  return *pixmap_;
}

QSize CDibBitmap::GetSize() const { return pixmap().isNull() ? QSize(0, 0) : pixmap().size(); }

bool CDibBitmap::Draw(QPainter& painter, int x, int y) const {
  if (!pixmap().isNull()) painter.drawPixmap(x, y, pixmap());
  return true;
}

QSize TileCount(const QSize& picture, const QRect& rect) {
  if (picture.width() <= 0 || picture.height() <= 0) return {0, 0};
  // Rounds up: a width of 100 with a 32-pixel picture gives 131 / 32 = 4 columns, the last
  // reaching past the edge.
  const int columns = (rect.width() + picture.width() - 1) / picture.width();
  const int rows = (rect.height() + picture.height() - 1) / picture.height();
  if (columns <= 0 || rows <= 0) return {0, 0};
  return {columns, rows};
}

bool CDibBitmap::DrawTiled(QPainter& painter, const QRect& rect) const {
  const QSize size = GetSize();
  const QSize count = TileCount(size, rect);
  if (count.isEmpty()) return false;
  for (int row = 0; row < count.height(); ++row) {
    for (int column = 0; column < count.width(); ++column) {
      painter.drawPixmap(column * size.width(), row * size.height(), pixmap());
    }
  }
  return true;
}

int CDibBitmap::ColorDepthFor(int bitsPerPixel, int planes) {
  const int depth = bitsPerPixel * planes;
  if (depth == 8) return 8;
  if (depth == 15 || depth == 16 || depth == 24 || depth == 32) return 24;
  return 0;
}

int CDibBitmap::GetColorDepth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? ColorDepthFor(screen->depth(), 1) : 0;
}
