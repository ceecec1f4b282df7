#pragma once

#include <cstdint>

// Windows colour values 0x00bbggrr or palette-relative 0x02bbggrr, as the
// planners colour their rows.
using ColorRef = std::uint32_t;

inline constexpr ColorRef kPaletteWhite = 0x02FFFFFF;
inline constexpr ColorRef kPaletteBlack = 0x02000000;
// Done, read-only or outside the shown month; the print heading bars.
inline constexpr ColorRef kPaletteGrey = 0x02A4A0A0;
// A block row's empty action cell.
inline constexpr ColorRef kPaletteDarkGrey = 0x02808080;
// VELM block rows and monthly outcomes.
inline constexpr ColorRef kPalettePaleYellow = 0x02AAFFFF;
// Action rows and items carried in from elsewhere.
inline constexpr ColorRef kPaletteLightBlue = 0x02FFDFD4;
// The goal rows of the Game Plan.
inline constexpr ColorRef kPaletteLightGreen = 0x02A4FFA0;
// The system's button face: a done commitment.
inline constexpr ColorRef kButtonFace = 0x00C0C0C0;
