/*
 * Decides from a snapshot of an edit field's state which Edit commands it can carry out, and
 * builds the field's pop-up from that same decision, so the two cannot disagree.
 */
#include "core/edit_menu.h"

#include "core/command_ids.h"

namespace velm {

bool TextEditEnabled(const TextEditState& field, int commandId) {
  switch (commandId) {
    case command::kUndo:
      return field.canUndo;
    case command::kCut:
    case command::kCopy:
    case command::kDelete:
      return field.hasSelection;
    case command::kPaste:
      return field.clipboardHoldsText;
    case command::kSelectAll:
      return !field.empty;
    default:
      return false;
  }
}

std::vector<MenuItem> TextEditMenuItems(const TextEditState& field) {
  // Captured by reference because it is used only while the list below is built; the finished
  // items do not follow later changes of the field.
  const auto edit = [&field](std::string text, int commandId) {
    return MenuItem::Command(std::move(text), commandId, false, TextEditEnabled(field, commandId));
  };
  return {
      edit("&Undo", command::kUndo),
      MenuItem::Separator(),
      edit("Cu&t", command::kCut),
      edit("&Copy", command::kCopy),
      edit("&Paste", command::kPaste),
      edit("&Delete", command::kDelete),
      MenuItem::Separator(),
      edit("Select &All", command::kSelectAll),
  };
}

}  // namespace velm
