// Writes the sample plan around today to a plan file, for pictures of the
// screens: velm-sample-plan PLAN.kvx
#include <cstdio>

#include "core/plan_file.h"
#include "platform/file_io.h"
#include "tests/support/sample_plan.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s PLAN.kvx\n", argv[0]);
    return 2;
  }
  velm::PinLocalTimeZone();
  const Plan plan = velm::test::SamplePlan(velm::GetToday());
  DocumentSettings settings;
  settings.nextMustOutcomeId = plan.areas.HighestMustOutcomeId() + 1;
  if (velm::WriteFileAtomically(argv[1], WritePlanFile(plan, settings))) {
    std::fprintf(stderr, "%s: cannot write\n", argv[1]);
    return 1;
  }
  return 0;
}
