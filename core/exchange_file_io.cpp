/*
 * Moves whole files between disk and memory for imports and exports. AskAndReadFile runs the
 * dialog and hands the path to ReadChosenFile, and the text form of WriteChosenFile passes its
 * bytes to the span form. When a read or write fails, the warning has been shown before nullopt or
 * false comes back, so the caller need not report it again.
 */
#include "core/exchange_file_io.h"

#include "core/file_messages.h"
#include "platform/file_io.h"

namespace velm {

std::string ArchiveErrorMessage(const ArchiveError& error) {
  const std::string file = "an unnamed file";
  switch (error.kind()) {
    case ArchiveError::Kind::BadSchema:
      return file + " contains an incorrect schema.";
    case ArchiveError::Kind::EndOfFile:
      return "An attempt was made to access " + file + " past its end.";
    case ArchiveError::Kind::Generic:
      break;
  }
  return "An unexpected error occurred while reading " + file + ".";
}

std::optional<std::vector<std::uint8_t>> ReadChosenFile(const std::string& path, Ui& ui) {
  ReadResult read = ReadWholeFile(path);
  if (read.error) {
    ui.Message(ReadFailureMessage(*read.error), {}, MessageButtons::Ok, MessageIcon::Warning);
    return std::nullopt;
  }
  // A member is not moved by a plain return, so the move is spelled out to spare a copy of the
  // whole file.
  return std::move(read.bytes);
}

bool WriteChosenFile(const std::string& path, std::span<const std::uint8_t> bytes, Ui& ui) {
  if (const auto error = WriteFileAtomically(path, bytes)) {
    ui.Message(WriteFailureMessage(*error), {}, MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  return true;
}

bool WriteChosenFile(const std::string& path, const std::string& text, Ui& ui) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return WriteChosenFile(path, std::span<const std::uint8_t>(bytes, text.size()), ui);
}

std::string ProposedFileName(std::string_view name, std::string_view extension) {
  constexpr std::string_view kNotInFileNames = "/\\:*?\"<>|";
  std::string proposed(name);
  for (char& c : proposed) {
    // The cast matters where char is signed: the bytes of UTF-8 letters beyond ASCII would be
    // negative there and be replaced as control characters. "A/B: C" becomes "A_B_ C".
    if (static_cast<unsigned char>(c) < 0x20 || kNotInFileNames.find(c) != std::string_view::npos) c = '_';
  }
  return proposed + std::string(extension);
}

void ReportUnreadableFile(const ArchiveError& error, Ui& ui) {
  ui.Message(ArchiveErrorMessage(error), {}, MessageButtons::Ok, MessageIcon::Warning);
}

std::optional<std::vector<std::uint8_t>> AskAndReadFile(const std::string& filter, const std::string& extension,
                                                        Ui& ui) {
  FileDialogRequest request;
  request.filter = filter;
  request.defaultExtension = extension;
  const auto path = ui.OpenFile(request);
  // Cancelling ends here without a message, unlike a failed read.
  if (!path || path->empty()) return std::nullopt;
  return ReadChosenFile(*path, ui);
}

}  // namespace velm
