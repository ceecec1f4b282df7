#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

// A picture resource by number. Pictures live in the Qt resource system as
// ":/bitmaps/<id>.png"; a few are drawn by code (see framework/pictures.h).
class CDibBitmap {
 public:
  // Keeps the id and loads the picture when there is one; reports true even
  // when it is missing, leaving an empty picture that draws nothing.
  bool LoadBitmap(int id);
  bool IsLoaded() const { return id_ != 0; }
  bool HasPicture() const { return !pixmap_.isNull(); }
  QSize GetSize() const { return size_; }
  int id() const { return id_; }
  const QPixmap& pixmap() const { return pixmap_; }

  bool Draw(QPainter& painter, int x, int y) const;
  // Tiles from the painter's origin, not from the rectangle's corner.
  bool DrawTiled(QPainter& painter, const QRect& rect) const;

  // The screen's colour depth by the old rule: 8 stays 8, 15 to 32 count as 24.
  static int GetColorDepth();
  static int ColorDepthFor(int bitsPerPixel, int planes);

 private:
  int id_ = 0;
  QPixmap pixmap_;
  QSize size_{0, 0};
};

// The copies DrawTiled places: columns and rows rounded up; 0 when either is.
QSize TileCount(const QSize& picture, const QRect& rect);
