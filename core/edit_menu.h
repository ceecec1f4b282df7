#pragma once

#include <vector>

#include "core/popup_menu.h"

namespace velm {

// What an edit field's Edit commands are greyed by.
struct TextEditState {
  bool canUndo = false;
  bool hasSelection = false;
  bool clipboardHoldsText = false;
  bool empty = true;
};

// Whether the field can carry out an Edit command now, as its pop-up and
// the Edit menu grey it; false for any other command.
bool TextEditEnabled(const TextEditState& field, int commandId);

// The edit fields' pop-up entries: Undo; Cut, Copy, Paste, Delete; Select
// All, in three groups between separators.
std::vector<MenuItem> TextEditMenuItems(const TextEditState& field);

}  // namespace velm
