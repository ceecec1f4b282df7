#pragma once

#include <string>
#include <vector>

#include "core/popup_menu.h"

namespace velm {

// The menu that the project, decision and assessment choosers drop: the
// first ten records with the current one checked, the full list beyond ten,
// then New..., Modify... and Delete. Each chooser's texts and ids come from
// its own screen.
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

PopupMenu BuildRecordChooserMenu(const std::vector<RecordChooserEntry>& records, const RecordChooserCommands& commands);

// The records' part of such a menu, for choosers whose commands differ: the
// greyed none text for no records, else the first ten and, beyond ten, the
// full list (checked when the current record is not among the ten).
std::vector<MenuItem> ListedRecordItems(const std::vector<RecordChooserEntry>& records,
                                        const RecordChooserCommands& commands);

}  // namespace velm
