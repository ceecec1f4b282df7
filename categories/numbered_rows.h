#pragma once

#include <optional>
#include <string>

#include "core/grid_model.h"

// A numbered list edited in place, as the ZUVI screens' lists are: a number
// column whose pop-up moves an entry, a text column, and an empty row after
// the entries for a new one. Typing there appends an entry, emptying an
// entry deletes it at once, other text renames it. No rows while the list's
// owner is not chosen, so nothing typed is lost.
class NumberedRows : public velm::GridModel {
 public:
  enum Column { kNumber, kText };

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 protected:
  // The list's owner is chosen and found.
  virtual bool Shown() const = 0;
  virtual int Count() const = 0;
  virtual int Number(int i) const = 0;
  virtual std::string EntryText(int i) const = 0;
  virtual void Append(const std::string& text) = 0;
  virtual void Rename(int i, const std::string& text) = 0;
  virtual void Delete(int i) = 0;
  virtual velm::PopupMenu NumberMenu(int i) const = 0;
  // Entry i takes the number; its new index.
  virtual int Renumber(int i, int number) = 0;

  bool IsEntry(int i) const { return Shown() && i >= 0 && i < Count(); }
};
