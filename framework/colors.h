#pragma once

#include <QColor>

#include "core/palette_colors.h"

inline QColor ToQColor(ColorRef color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
