/*
 * Builds plan files in older and alternative layouts and stores them under a given folder.
 * GrownPlan sizes each fixture from a sample, Store writes it and notes its real size. The UTF-16
 * plan is finally read back and written by this program's own writer, giving a native twin with
 * the same records.
 */
#include "bench/foreign_plans.h"

#include <stdexcept>
#include <utility>

#include "core/plan_file.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "tests/support/plan_fixture.h"

namespace {

using velm::test::BuildGrownPlanFixture;
using velm::test::PlanVersion;
using velm::test::StringForm;

// Days enough to fill about `bytes`: the plans grow by the day.
std::vector<std::uint8_t> GrownPlan(const PlanVersion& version, StringForm form, std::size_t bytes) {
  constexpr int kSampleDays = 1000;
  // Written where the bench runs, so that no date moves when it is read.
  const std::int32_t offset = velm::TimeZoneOffset();
  const std::size_t sample = BuildGrownPlanFixture(version, kSampleDays, form, offset).bytes.size();
  // Scales the day count in proportion: a 2 MB sample and a goal of 10 MB give 5,000 days. A
  // fraction of a day is dropped, so the size is approximate.
  const auto days = static_cast<int>(static_cast<double>(bytes) / static_cast<double>(sample) * kSampleDays);
  return BuildGrownPlanFixture(version, days, form, offset).bytes;
}

PlanOnDisk Store(const std::string& folder, std::string name, const std::string& file,
                 const std::vector<std::uint8_t>& bytes) {
  const std::string path = folder + "/" + file;
  if (velm::WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
  return {std::move(name), path, bytes.size()};
}

}  // namespace

std::vector<PlanOnDisk> WriteForeignPlans(const std::string& folder, std::size_t bytes) {
  std::vector<PlanOnDisk> plans;
  const PlanVersion& current = velm::test::kPlanVersions.back();
  for (const PlanVersion& version : velm::test::kPlanVersions) {
    // The current layout is left out here because it follows below in its special string forms.
    if (version.number == current.number) continue;
    const std::string number = std::to_string(version.number);
    plans.push_back(Store(folder, std::string(version.name), "v" + number + ".kvx",
                          GrownPlan(version, StringForm::Ansi, bytes)));
  }
  const std::string name(current.name);
  plans.push_back(Store(folder, name + ", three-byte lengths", "long-lengths.kvx",
                        GrownPlan(current, StringForm::LongLengths, bytes)));
  const std::vector<std::uint8_t> unicode = GrownPlan(current, StringForm::Utf16, bytes);
  plans.push_back(Store(folder, name + ", UTF-16 strings", "utf16.kvx", unicode));
  const LoadedPlan loaded = ReadPlanFile(unicode);
  // Settings live outside `Plan`, so they are carried over by hand; a plan without a next id gets
  // 0.
  const DocumentSettings settings{loaded.nextMustOutcomeId.value_or(0), loaded.showNickNames, loaded.actionView};
  plans.push_back(Store(folder, "the same as this program writes it", "own.kvx", WritePlanFile(loaded.plan, settings)));
  return plans;
}
