/*
 * Reads the saved plan's bytes, opens the plan in a new document with a scripted screen, saves it
 * under another name in the scratch folder and compares the two files, stopping at the first step
 * that fails.
 */
#include "tests/monkey/after_run_checks.h"

#include "core/velm_doc.h"
#include "platform/file_io.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm::monkey {

std::vector<std::string> CheckSavedPlan(const std::string& path, const std::string& scratchFolder) {
  if (path.empty()) return {"no plan was saved at the end"};
  const ReadResult saved = ReadWholeFile(path);
  if (saved.error) return {"the saved plan " + path + " cannot be read"};
  ScriptedUi ui;
  MemoryProfile profile;
  CVELMDoc doc(ui, profile);
  const std::string again = scratchFolder + "/saved-again.kvx";
  if (!doc.OnOpenDocument(path)) {
    // A message the document showed while opening, if there was one, gives the reason in the
    // fault.
    const std::vector<std::string> told = ui.messageTexts();
    return {"the saved plan " + path + " does not open" + (told.empty() ? "" : ": " + told.front())};
  }
  if (!doc.OnSaveDocument(again)) return {"the saved plan " + path + " cannot be saved again"};
  if (ReadWholeFile(again).bytes != saved.bytes) return {"the saved plan " + path + " saves again to other bytes"};
  return {};
}

}  // namespace velm::monkey
