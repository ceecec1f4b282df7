#pragma once

#include <string>

#include "platform/file_io.h"

namespace velm {

inline constexpr const char* kUnexpectedFileFormat = "Unexpected file format.";
inline constexpr const char* kFailedToOpenDocument = "Failed to open document.";
inline constexpr const char* kSaveFailed = "Save Failed";

// What the user is told when a file cannot be read or written.
std::string ReadFailureMessage(const FileError& error);
std::string WriteFailureMessage(const FileError& error);

}  // namespace velm
