#pragma once

#include <QRect>
#include <QRectF>

// A rectangle kept as Windows keeps it: left, top, right, bottom. In printer
// units (1/1000 inch) the y axis points upwards, so top is above bottom and
// Height() is negative; on screen y points down and heights are positive.
struct WinRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const WinRect&) const = default;
  bool IsEmpty() const { return right <= left || bottom == top; }
  bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
  QRect ToScreen() const { return QRect(left, top, right - left, bottom - top); }

  // The same area in the painter's y-down units, where text draws upright.
  QRectF ToPainter() const { return QRectF(left, -top, right - left, top - bottom); }
};
