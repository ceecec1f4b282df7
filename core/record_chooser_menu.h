#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/popup_menu.h"

namespace velm {

// What the record choosers list (see core/record_chooser.h): an entry of
// a record, and the texts and ids of a chooser's own commands.
struct RecordChooserEntry {
  std::string text;
  int commandId = 0;
  bool current = false;
};

struct RecordChooserCommands {
  std::string noneText;  // the greyed item of an empty list
  std::string fullListText;
  int fullListId = 0;
  std::string newText = "New...";
  int newId = 0;
  std::string modifyText = "Modify...";
  int modifyId = 0;
  std::string deleteText = "Delete";
  int deleteId = 0;
};

// The records' part of a chooser's menu: the greyed none text for no
// records, else the first ten and, beyond ten, the full list (checked when
// the current record is not among the ten).
std::vector<MenuItem> ListedRecordItems(const std::vector<RecordChooserEntry>& records,
                                        const RecordChooserCommands& commands);

// The current record as an address leaves it: within the chooser's group the
// one shown stays while it exists, else the list's first (or none, -1);
// elsewhere none, so coming back shows the first.
template <class List>
std::int32_t CurrentRecordOn(const List& list, int group, int ownGroup, std::int32_t current) {
  if (group != ownGroup) return -1;
  if (list.FindById(current)) return current;
  const auto* first = list.GetAt(0);
  return first ? first->id : -1;
}

}  // namespace velm
