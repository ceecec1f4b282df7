/*
 * Keeps the wording of the messages about Palm transfers in one place, as fixed texts and one
 * function that adds a file path. Being inline, the definitions can be included by several source
 * files without clashing at link time.
 */
#pragma once

#include <string>

namespace velm::palm {

inline constexpr const char* kSynchronizationComplete = "Synchronization Complete.";
inline constexpr const char* kDatebookRepeatReadFailed =
    "Synchronization unsuccessful. Remove any recurring event settings from the Palm III Datebook within the 28 "
    "day timeframe and resynchronize.";
// Differs from the read failure only in "Try removing", so the wording tells which of the two
// steps failed.
inline constexpr const char* kDatebookRepeatWriteFailed =
    "Synchronization unsuccessful. Try removing any recurring event settings from the Palm III Datebook within "
    "the 28 day timeframe and resynchronize.";
inline constexpr const char* kDatebookNotOpened = "No f Open!";
inline constexpr const char* kDatebookCopyNotOpened = "No fOut Open!";
inline constexpr const char* kCaptureImportComplete = "Capture from Palm III(TM) Organizer complete.";
inline constexpr const char* kJournalImportComplete = "Import from Palm III(TM) Organizer complete.";
inline constexpr const char* kAreaExportComplete = "Export to Palm III(TM) Organizer Complete.";
inline constexpr const char* kBlockTransferComplete = "VELM Block Transfer Complete.";

// A Palm Desktop file that ends early or holds what its header does not announce.
inline std::string DamagedPalmFileMessage(const std::string& path) {
  // The path stands on a line of its own above the explanation.
  return path + "\nThis Palm Desktop file is damaged. It was not changed.";
}

}  // namespace velm::palm
