/*
 * Builds one 256-entry colour table on first use and copies it into each palette that is created.
 * Dark system colours stand at the start and bright ones at the end, with two black entries inside
 * each; a colour ramp and then pale shades fill the space between. Entries are placed by running
 * counters, so a changed level or limit moves or alters those after it.
 */
#include "shell/fixed_palette.h"

namespace {

constexpr std::array kRedLevels{42, 85, 127, 170, 212, 255};
constexpr std::array kGreenLevels{0, 31, 63, 95, 127, 159, 191, 223, 255};
constexpr std::array kBlueLevels{0, 85, 170, 255};

// The ramp starts at red 42's eleventh mix, as entry 10 is (42, 63, 170).
constexpr int kRampSkip = 10;
constexpr int kRampEnd = 212;

std::array<QColor, CFixedPalette::kEntryCount> BuildTable() {
  std::array<QColor, CFixedPalette::kEntryCount> table{};
  const std::array<QColor, 8> system{QColor(0, 0, 0),     QColor(128, 0, 0),   QColor(0, 128, 0),
                                     QColor(128, 128, 0), QColor(0, 0, 128),   QColor(128, 0, 128),
                                     QColor(0, 128, 128), QColor(128, 128, 128)};
  const std::array<QColor, 8> bright{QColor(128, 128, 128), QColor(255, 0, 0),   QColor(0, 255, 0),
                                     QColor(255, 255, 0),   QColor(0, 0, 255),   QColor(255, 0, 255),
                                     QColor(0, 255, 255),   QColor(255, 255, 255)};
  for (int i = 0; i < 8; ++i) {
    table[i] = system[i];
    table[248 + i] = bright[i];
  }
  table[8] = table[9] = table[246] = table[247] = QColor(0, 0, 0);
  int entry = 10;
  int mix = 0;
  for (const int red : kRedLevels) {
    for (const int green : kGreenLevels) {
      for (const int blue : kBlueLevels) {
        // The count goes up for skipped mixes too. Of the 216 mixes ten are skipped and 202
        // stored, so the ramp ends at entry 211 with (255, 223, 255).
        if (mix++ < kRampSkip || entry >= kRampEnd) continue;
        table[entry++] = QColor(red, green, blue);
      }
    }
  }
  // Pastels and greys for the pictures' light shades.
  for (int i = 0; entry < 246; ++i, ++entry) {
    // Three entries share one light: i = 0 to 2 gives 204, and the last, i = 33, gives 138 in
    // entry 245.
    const int light = 204 - (i / 3) * 6;
    table[entry] = i % 3 == 0 ? QColor(light, light, 255) : i % 3 == 1 ? QColor(255, light, light)
                                                                       : QColor(light, light, light);
  }
  return table;
}

}  // namespace

const std::array<QColor, CFixedPalette::kEntryCount>& FixedPaletteTable() {
  static const auto table = BuildTable();
  return table;
}

bool CFixedPalette::Create() {
  colours_ = FixedPaletteTable();
  created_ = true;
  return true;
}
