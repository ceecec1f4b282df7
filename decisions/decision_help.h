#pragma once

#include <optional>
#include <string>

namespace velm {

// The decision maker's help texts, as files of the program's data folder.
inline constexpr const char* kDecisionMakerHelpFile = "DMtext.txt";
inline constexpr const char* kDecisionModelHelpFile = "decision.txt";

// A help file's text as the help dialogs show it: as it stands, but "%n"
// starts a new line and line ends are plain line feeds. Nullopt when the
// file cannot be read.
std::optional<std::string> ReadHelpText(const std::string& folder, const std::string& fileName);

}  // namespace velm
