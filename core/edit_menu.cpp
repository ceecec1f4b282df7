#include "core/edit_menu.h"

#include "core/edit_command_ids.h"

namespace velm {

bool TextEditEnabled(const TextEditState& field, int commandId) {
  switch (commandId) {
    case edit_command::kUndo:
      return field.canUndo;
    case edit_command::kCut:
    case edit_command::kCopy:
    case edit_command::kDelete:
      return field.hasSelection;
    case edit_command::kPaste:
      return field.clipboardHoldsText;
    case edit_command::kSelectAll:
      return !field.empty;
    default:
      return false;
  }
}

std::vector<MenuItem> TextEditMenuItems(const TextEditState& field) {
  const auto edit = [&field](std::string text, int commandId) {
    return MenuItem::Command(std::move(text), commandId, false, TextEditEnabled(field, commandId));
  };
  return {
      edit("&Undo", edit_command::kUndo),
      MenuItem::Separator(),
      edit("Cu&t", edit_command::kCut),
      edit("&Copy", edit_command::kCopy),
      edit("&Paste", edit_command::kPaste),
      edit("&Delete", edit_command::kDelete),
      MenuItem::Separator(),
      edit("Select &All", edit_command::kSelectAll),
  };
}

}  // namespace velm
