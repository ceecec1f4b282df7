#pragma once

#include <QRect>

// Dialog templates place controls in dialog units of MS Sans Serif 8.
inline QRect DialogUnits(int x, int y, int width, int height) {
  return QRect(x * 3 / 2, y * 13 / 8, width * 3 / 2, height * 13 / 8);
}
