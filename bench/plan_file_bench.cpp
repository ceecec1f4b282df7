/*
 * Opens and saves a plan through a CVELMDoc with a scripted user interface, repeatedly for timing
 * or once in a process of its own. Both ways treat a message to the user as a failure, because
 * nobody is there to read it.
 */
#include "bench/plan_file_bench.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

PlanFileCosts MeasurePlanFile(const std::string& path, int runs) {
  PlanFileCosts costs;
  velm::ScriptedUi ui;
  velm::MemoryProfile profile;
  std::unique_ptr<CVELMDoc> doc;
  const auto fresh = [&] { doc = std::make_unique<CVELMDoc>(ui, profile); };
  const auto close = [&] { doc.reset(); };
  const auto open = [&] {
    if (!doc->OpenFile(path)) throw std::runtime_error("cannot open " + path);
  };
  // Leaves out FinishBackup, which the next measurement includes, so the two differ by the wait
  // for the backup.
  costs.openToReady = MeasureCost(runs, open, fresh, close);
  costs.open = MeasureCost(
      runs,
      [&] {
        open();
        doc->FinishBackup();
      },
      fresh, close);
  costs.save = MeasureCost(
      runs,
      [&] {
        if (!doc->OnSaveDocument(path)) throw std::runtime_error("cannot save " + path);
      },
      [&] {
        fresh();
        open();
        doc->FinishBackup();
      },
      close);
  if (!ui.messages().empty()) throw std::runtime_error("the program said: " + ui.messages().front().text);
  return costs;
}

int OpenInThisProcess(const std::string& path) {
  velm::ScriptedUi ui;
  velm::MemoryProfile profile;
  {
    // The inner scope destroys the document before the messages are checked, so that one raised
    // while closing counts too.
    CVELMDoc doc(ui, profile);
    doc.ReadAhead(path);
    if (!doc.OpenFile(path)) return 1;
    doc.FinishBackup();
  }
  if (!ui.messages().empty()) return 1;
  std::printf("opened\n");
  return 0;
}
