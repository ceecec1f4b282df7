#include <benchmark/benchmark.h>

#include <string>

#include "core/plan_file.h"

namespace {

Plan LargeTextPlan() {
  Plan plan;
  plan.vision = std::string(60000, 'v');
  plan.goalsWhy = std::string(60000, 'w');
  for (int column = 0; column < CMonthlyMatrix::kColumnCount; ++column) {
    for (int cell = 0; cell < 500; ++cell) plan.monthlyMatrix.AddCell(column, 0)->text = "key result " + std::to_string(cell);
  }
  return plan;
}

void BM_WritePlan(benchmark::State& state) {
  const Plan plan = LargeTextPlan();
  for (auto _ : state) benchmark::DoNotOptimize(WritePlanFile(plan, {}));
}
BENCHMARK(BM_WritePlan);

void BM_ReadPlan(benchmark::State& state) {
  const auto bytes = WritePlanFile(LargeTextPlan(), {});
  for (auto _ : state) benchmark::DoNotOptimize(ReadPlanFile(bytes));
}
BENCHMARK(BM_ReadPlan);

}  // namespace
