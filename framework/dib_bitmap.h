#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <optional>

class QPainter;

// A picture resource by number. Pictures live in the Qt resource system as
// ":/bitmaps/<id>.png"; a few are drawn by code (see framework/pictures.h).
// A picture is made the first time it is asked for and kept: most screens'
// pictures are never shown in a run.
class CDibBitmap {
 public:
  // Keeps the id; reports true even when there is no such picture, which
  // leaves an empty picture that draws nothing.
  bool LoadBitmap(int id);
  bool IsLoaded() const { return id_ != 0; }
  bool HasPicture() const { return !pixmap().isNull(); }
  QSize GetSize() const;
  int id() const { return id_; }
  const QPixmap& pixmap() const;

  bool Draw(QPainter& painter, int x, int y) const;
  // Tiles from the painter's origin, not from the rectangle's corner.
  bool DrawTiled(QPainter& painter, const QRect& rect) const;

  // The screen's colour depth by the old rule: 8 stays 8, 15 to 32 count as 24.
  static int GetColorDepth();
  static int ColorDepthFor(int bitsPerPixel, int planes);

 private:
  int id_ = 0;
  mutable std::optional<QPixmap> pixmap_;
};

// The copies DrawTiled places: columns and rows rounded up; 0 when either is.
QSize TileCount(const QSize& picture, const QRect& rect);
