// Loading and saving a ten-year plan beside plain reading and writing of
// the same number of bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/large_plan.h"
#include "core/plan_file.h"
#include "platform/file_io.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Plan& TenYearPlan() {
  static const Plan plan = MakeTenYearPlan();
  return plan;
}

const std::string& PlanPath() {
  static const std::string path = [] {
    const std::string written = "/tmp/velm-bench-" + std::to_string(::getpid()) + ".kvx";
    velm::WriteFileAtomically(written, WritePlanFile(TenYearPlan(), {}));
    return written;
  }();
  return path;
}

void ReportBytes(benchmark::State& state, std::size_t size) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["MB"] = static_cast<double>(size) / 1e6;
}

void BM_SavePlan(benchmark::State& state) {
  PlanPath();  // the plan is built and written once, outside the timing
  std::size_t size = 0;
  for (auto _ : state) {
    const Bytes bytes = WritePlanFile(TenYearPlan(), {});
    velm::WriteFileAtomically(PlanPath(), bytes);
    size = bytes.size();
  }
  ReportBytes(state, size);
}

void BM_LoadPlan(benchmark::State& state) {
  PlanPath();
  std::size_t size = 0;
  for (auto _ : state) {
    const velm::ReadResult file = velm::ReadWholeFile(PlanPath());
    benchmark::DoNotOptimize(ReadPlanFile(file.bytes));
    size = file.bytes.size();
  }
  ReportBytes(state, size);
}

// The same bytes through write(2) and fsync, as a save does, without the plan.
void BM_PlainWrite(benchmark::State& state) {
  const Bytes bytes = WritePlanFile(TenYearPlan(), {});
  const std::string path = PlanPath() + ".plain";
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
  }
  std::remove(path.c_str());
  ReportBytes(state, bytes.size());
}

void BM_PlainRead(benchmark::State& state) {
  PlanPath();
  std::size_t size = 0;
  for (auto _ : state) {
    std::ifstream in(PlanPath(), std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    benchmark::DoNotOptimize(bytes.data());
    size = bytes.size();
  }
  ReportBytes(state, size);
}

// The two halves of a save and a load without the disk.
void BM_EncodePlan(benchmark::State& state) {
  TenYearPlan();
  for (auto _ : state) benchmark::DoNotOptimize(WritePlanFile(TenYearPlan(), {}));
}

void BM_DecodePlan(benchmark::State& state) {
  const Bytes bytes = WritePlanFile(TenYearPlan(), {});
  for (auto _ : state) benchmark::DoNotOptimize(ReadPlanFile(bytes));
}

BENCHMARK(BM_SavePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePlan)->Unit(benchmark::kMillisecond);

}  // namespace
