#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive.h"
#include "platform/ui.h"

namespace velm {

// The framework's report of a file that an import could not read; the file
// is named "an unnamed file" as the framework names an archive's file.
std::string ArchiveErrorMessage(const ArchiveError& error);

// The bytes of a file the user chose to import, or nullopt once the user was
// told why it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadChosenFile(const std::string& path, Ui& ui);
// Asks for the file to import with an open dialog, then reads it as above;
// nullopt too when the user cancels.
std::optional<std::vector<std::uint8_t>> AskAndReadFile(const std::string& filter, const std::string& extension,
                                                        Ui& ui);

// Writes an exported file; false once the user was told why it failed.
bool WriteChosenFile(const std::string& path, std::span<const std::uint8_t> bytes, Ui& ui);
bool WriteChosenFile(const std::string& path, const std::string& text, Ui& ui);

// The file name an export proposes for a record of this name: characters a
// file name cannot hold here or on Windows, where the files also go, become
// "_", so the dialog takes no part of the name for a folder.
std::string ProposedFileName(std::string_view name, std::string_view extension);

// Tells the user that an import could not read its file.
void ReportUnreadableFile(const ArchiveError& error, Ui& ui);

}  // namespace velm
