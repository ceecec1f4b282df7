/*
 * Holds the shared colour constants and turns packed colours into QColor.
 */
#pragma once

#include <QColor>
#include <cstdint>

// Windows colour values 0x00bbggrr or palette-relative 0x02bbggrr.
using ColorRef = std::uint32_t;

inline constexpr ColorRef kPaletteWhite = 0x02FFFFFF;
inline constexpr ColorRef kPaletteBlack = 0x02000000;
inline constexpr ColorRef kPaletteGrey = 0x02A4A0A0;
inline constexpr ColorRef kPaletteLightBlue = 0x02FFDFD4;

// The top byte is ignored; 0x02FFDFD4 gives red 0xD4, green 0xDF, blue 0xFF.
inline QColor ToQColor(ColorRef color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
