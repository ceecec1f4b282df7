#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive.h"

// One text of the key-result matrix; its colour is given by the grid that
// adds it and is not kept in the file.
struct CMatrixCell {
  std::string text;
  std::uint32_t colour = 0;
};

// Twelve monthly columns of key-result texts; column k is the month k months
// after the base month. On load the columns move so that column 0 is the
// current month again.
class CMonthlyMatrix {
 public:
  static constexpr int kColumnCount = 12;

  CMonthlyMatrix();

  int GetCount(int column) const;
  CMatrixCell* GetCell(int index, int column);
  const CMatrixCell* GetCell(int index, int column) const;
  // Appends an empty cell; nullptr for a column outside 0..11.
  CMatrixCell* AddCell(int column, std::uint32_t colour);
  void RemoveCell(int index, int column);
  // Empties every column and makes the current month the base month.
  void RemoveAll();

  // 1..12
  int baseMonth() const { return baseMonth_; }

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  static bool IsColumn(int column) { return column >= 0 && column < kColumnCount; }

  std::array<std::vector<CMatrixCell>, kColumnCount> columns_;
  int baseMonth_;
};
