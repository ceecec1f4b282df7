/*
 * Keeps text cells in twelve month columns and stores them with their base month, so that a later
 * load can shift them to the current month. Access by index tests the column first. The cell
 * pointers handed out point into a column's vector, so adding to or removing from that column can
 * invalidate them. Save and Load must agree on the order: the month index, then for each column a
 * count and its texts.
 */
#include "categories/monthly_matrix.h"

#include <utility>

#include "platform/clock.h"

namespace {

int CurrentMonth() { return velm::ToLocal(velm::Now()).month; }

std::vector<CMatrixCell> ReadColumn(velm::ArchiveReader& archive) {
  const std::size_t count = archive.ReadCount(1);
  std::vector<CMatrixCell> column(count);
  for (CMatrixCell& cell : column) cell.text = archive.ReadString();
  return column;
}

}  // namespace

CMonthlyMatrix::CMonthlyMatrix() : baseMonth_(CurrentMonth()) {}

int CMonthlyMatrix::GetCount(int column) const {
  return IsColumn(column) ? static_cast<int>(columns_[column].size()) : 0;
}

const CMatrixCell* CMonthlyMatrix::GetCell(int index, int column) const {
  if (!IsColumn(column) || index < 0 || index >= GetCount(column)) return nullptr;
  return &columns_[column][index];
}

CMatrixCell* CMonthlyMatrix::GetCell(int index, int column) {
  // The object is not const here, so casting the const overload's result back is allowed, and the
  // bounds test stays in one place.
  return const_cast<CMatrixCell*>(std::as_const(*this).GetCell(index, column));
}

CMatrixCell* CMonthlyMatrix::AddCell(int column, std::uint32_t colour) {
  if (!IsColumn(column)) return nullptr;
  return &columns_[column].emplace_back(CMatrixCell{{}, colour});
}

void CMonthlyMatrix::RemoveCell(int index, int column) {
  if (GetCell(index, column) == nullptr) return;
  columns_[column].erase(columns_[column].begin() + index);
}

void CMonthlyMatrix::RemoveAll() {
  for (auto& column : columns_) column.clear();
  baseMonth_ = CurrentMonth();
}

void CMonthlyMatrix::Save(velm::ArchiveWriter& archive) const {
  // Stored as 0 to 11, the form in which Load compares it with its own month.
  archive.WriteInt(baseMonth_ - 1);
  for (const auto& column : columns_) {
    archive.WriteCount(column.size());
    for (const CMatrixCell& cell : column) archive.WriteString(cell.text);
  }
}

void CMonthlyMatrix::Load(velm::ArchiveReader& archive, int version) {
  // Below 142 nothing is read, so the columns and the base month stay as they were.
  if (version < 142) return;
  const std::int32_t savedIndex = archive.ReadInt();
  const int current = CurrentMonth() - 1;
  // A matrix saved in another month is rotated and saved with this one.
  if (savedIndex != current) archive.NoteChanged();
  // Months that have passed since the file was saved fall off the front.
  const int passed = static_cast<int>(((current - static_cast<std::int64_t>(savedIndex)) % kColumnCount +
                                       kColumnCount) % kColumnCount);
  std::array<std::vector<CMatrixCell>, kColumnCount> loaded;
  for (int saved = 0; saved < kColumnCount; ++saved) {
    // Dropped columns are read too, to leave the archive just past the matrix. Saved in November
    // (10) and loaded in February (1), passed is (-9 + 12) % 12 = 3: saved column 3 becomes column
    // 0 and the last three stay empty.
    auto column = ReadColumn(archive);
    if (saved >= passed) loaded[saved - passed] = std::move(column);
  }
  columns_ = std::move(loaded);
  baseMonth_ = current + 1;
}
