#pragma once

#include <optional>
#include <string>

#include "core/grid_model.h"

class CJournal;

// The journal's table of contents: a row for each entry in date order, even
// one only looked at and not yet dropped by a save, with its date and its
// keywords; a double click shows that day's entry.
class JournalContents : public velm::GridModel {
 public:
  enum Column { kDate, kKeywords };
  static std::vector<velm::GridColumn> Columns();

  explicit JournalContents(const CJournal& journal) : journal_(journal) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  velm::GridResult DoubleClick(const velm::GridCell& cell) override;

 private:
  const CJournal& journal_;
};
