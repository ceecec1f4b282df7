#include "bench/plan_file_bench.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/child_process.h"

#include "bench/large_plan.h"
#include "core/velm_doc.h"
#include "platform/file_io.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

PlanFileCosts MeasurePlanFile(const std::string& path, int scale, int runs) {
  PlanFileCosts costs;
  {
    const auto bytes = WritePlanFile(MakeLargePlan(scale), {});
    if (velm::WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
    costs.fileBytes = bytes.size();
  }

  velm::ScriptedUi ui;
  velm::MemoryProfile profile;
  std::unique_ptr<CVELMDoc> doc;
  const auto fresh = [&] { doc = std::make_unique<CVELMDoc>(ui, profile); };
  const auto close = [&] { doc.reset(); };
  const auto open = [&] {
    if (!doc->OpenFile(path)) throw std::runtime_error("cannot open " + path);
  };
  costs.openToReady = MedianCost(runs, open, fresh, close);
  costs.open = MedianCost(
      runs,
      [&] {
        open();
        doc->FinishBackup();
      },
      fresh, close);
  costs.save = MedianCost(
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
  std::vector<double> walls, cpus;
  for (int run = 0; run <= runs; ++run) {
    const ChildRun child = RunChild({SiblingPath("velm-bench"), "open", path}, OwnEnvironment());
    char* wall = nullptr;
    const double cpu = std::strtod(child.said.c_str(), &wall);
    if (run > 0) {
      cpus.push_back(cpu);
      walls.push_back(std::strtod(wall, nullptr));
    }
  }
  costs.freshOpen = {Median(walls), Median(cpus)};
  if (!ui.messages().empty()) throw std::runtime_error("the program said: " + ui.messages().front().text);
  return costs;
}

int OpenInThisProcess(const std::string& path) {
  velm::ScriptedUi ui;
  velm::MemoryProfile profile;
  const double cpuStart = ProcessCpuMs();
  const double wallStart = MonotonicMs();
  {
    CVELMDoc doc(ui, profile);
    if (!doc.OpenFile(path)) return 1;
    doc.FinishBackup();
  }
  std::printf("%.3f %.3f\n", ProcessCpuMs() - cpuStart, MonotonicMs() - wallStart);
  return ui.messages().empty() ? 0 : 1;
}
