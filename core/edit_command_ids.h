#pragma once

// The Edit commands that edit fields answer: the Edit menu's and those of
// the fields' own pop-ups.
namespace edit_command {
inline constexpr int kUndo = 57643;
inline constexpr int kCut = 57635;
inline constexpr int kCopy = 57634;
inline constexpr int kPaste = 57637;
inline constexpr int kDelete = 2009;
inline constexpr int kSelectAll = 2010;
}  // namespace edit_command
