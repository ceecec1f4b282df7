/*
 * Runs the bench program anew in its `open` mode for each plan and round and gathers wall and
 * processor times per plan. Round 0 runs in full but is not recorded: with `rounds` at 5, a plan
 * is opened six times and its spreads hold five figures.
 */
#include "bench/whole_process_bench.h"

#include "bench/child_process.h"

std::vector<Cost> MeasureWholeProcesses(const std::vector<std::string>& plans, int rounds) {
  const std::string program = SiblingPath("velm-bench");
  const std::vector<std::string> environment = OwnEnvironment();
  std::vector<std::vector<double>> cpus(plans.size());
  std::vector<std::vector<double>> walls(plans.size());
  for (int round = 0; round <= rounds; ++round) {
    for (std::size_t plan = 0; plan < plans.size(); ++plan) {
      const double started = MonotonicMs();
      const ChildRun run = RunChild({program, "open", plans[plan]}, environment);
      if (round == 0) continue;
      walls[plan].push_back(MonotonicMs() - started);
      cpus[plan].push_back(run.cpuMs);
    }
  }
  std::vector<Cost> costs;
  for (std::size_t plan = 0; plan < plans.size(); ++plan) costs.push_back({SpreadOf(walls[plan]), SpreadOf(cpus[plan])});
  return costs;
}
