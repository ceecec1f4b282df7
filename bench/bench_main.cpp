#include <benchmark/benchmark.h>

#include "platform/dates.h"

// The program pins its time zone at start; measure it the same way.
int main(int argc, char** argv) {
  velm::PinLocalTimeZone();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
