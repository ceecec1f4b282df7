#pragma once

#include <QColor>
#include <array>

// The program's fixed 256-colour palette. On true-colour displays realising
// it changes nothing; pictures and windows take their colours from it.
class CFixedPalette {
 public:
  static constexpr int kEntryCount = 256;
  static constexpr int kVersion = 0x300;

  bool Create();
  bool IsCreated() const { return created_; }
  const std::array<QColor, kEntryCount>& colours() const { return colours_; }

 private:
  bool created_ = false;
  std::array<QColor, kEntryCount> colours_{};
};

const std::array<QColor, CFixedPalette::kEntryCount>& FixedPaletteTable();
