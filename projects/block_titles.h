#pragma once

#include <string>

class CBlockList;
class CVELMBlock;
class CVELMProject;

// How the project screens name a block's outcome. Stored texts never hold
// a mark: marks are put before a text only where it is shown.
namespace velm {

// Put before a key result's outcome wherever indicators show, and before
// its composed titles.
inline constexpr const char* kKeyResultMark = " {KR} ";

// "(3/3-phone) ": the block's By When day (nothing without a date) and its
// leverage as plain text.
std::string TitlePrefix(const CVELMBlock& block);

// Renews the block's composed outcome and nick-name titles, which the
// commit screens and the Enterprise screens show as they are stored.
void ComposeTitles(CVELMBlock& block);
void ComposeProjectTitles(const CVELMProject& project, CBlockList& blocks);

// An outcome cell: the nick name or the outcome text, with the key-result
// mark in front while indicators show.
std::string ShownOutcomeText(const CVELMBlock& block, bool showNickNames, bool indicators);

}  // namespace velm
