/*
 * Feeds hand-built byte streams to the project list loader and checks the fields that come out,
 * for the current layout and for older ones. Most tests go through Read, which also demands that
 * the loader consumes the stream to its last byte. Saving is checked by comparing the written
 * bytes with those first read, once for the list alone and once inside a whole plan file. Time
 * zone and clock are fixed, so dates and load-time defaults can be compared exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan_file.h"
#include "platform/clock.h"
#include "projects/project_list.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;

class ProjectStorage : public testing::Test {
 protected:
  // Loads the bytes as the given version. The check for leftover bytes catches a field skipped at
  // the end of a layout, which the field checks in the tests could miss.
  CProjectList Read(const ByteBuilder& bytes, int version) {
    CProjectList projects;
    ArchiveReader archive(bytes.bytes());
    projects.Load(archive, version);
    EXPECT_EQ(archive.remaining(), 0u) << "version " << version;
    return projects;
  }

  // The zone must be declared before the clock: members are initialised in this order, and
  // MakeLocalTime has to work in New York time.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 16, 14, 30)};
};

// A project of the current layout with one of everything, laid out by hand.
ByteBuilder& CurrentProject(ByteBuilder& bytes) {
  bytes.Int(3).Str("Launch").Int(2).Int(1'000'000'000);
  bytes.Str("Report").Int(1'000'050'000);
  bytes.Ints({4, 5, 6});                       // area, category, must outcome
  bytes.Str("Outcome").Str("Purpose");
  // Each list is its count followed by its ids, so {2, 12, 13} gives the captures 12 and 13.
  bytes.Ints({1, 11}).Ints({2, 12, 13}).Ints({1, 21});  // communications, captures, blocks
  bytes.Int(1).Str("note");                    // numbered texts
  bytes.Int(2).Str("first").Str("second");     // project items
  bytes.Int(9);                                // key result area
  bytes.Int(1);                                // current game plan
  bytes.Int(2);
  // The two dates lie 604,800 seconds apart, exactly one week.
  for (const std::int32_t monday : {1'000'086'400, 1'000'691'200}) {
    bytes.Int(monday).Str("").Int(monday);
    for (int day = 0; day < 7; ++day) bytes.Str("");
    bytes.Ints({0, 0, 1});                     // must lines, sections, full week
  }
  return bytes;
}

TEST_F(ProjectStorage, TheCurrentLayoutReadsAndWritesByteForByte) {
  ByteBuilder bytes;
  bytes.Int(1);
  // After the last project come the next free id, 4, and the id of the current project, 3.
  CurrentProject(bytes).Ints({4, 3});
  const CProjectList projects = Read(bytes, 162);
  ASSERT_EQ(projects.GetCount(), 1);
  EXPECT_EQ(projects.GetNextId(), 4);
  EXPECT_EQ(projects.GetCurrentId(), 3);
  const CVELMProject& project = *projects.GetAt(0);
  EXPECT_EQ(project.name, "Launch");
  EXPECT_EQ(project.weeks, 2);
  EXPECT_EQ(project.start, 1'000'000'000);
  EXPECT_EQ(project.flashReport, "Report");
  EXPECT_EQ(project.flashReportTime, 1'000'050'000);
  EXPECT_EQ(project.mustOutcomeId, 6);
  EXPECT_EQ(project.keyResultAreaId, 9);
  EXPECT_THAT(project.captureIds, ElementsAre(12, 13));
  EXPECT_THAT(project.blockIds, ElementsAre(21));
  EXPECT_EQ(project.GetCurrentGamePlanIndex(), 1);
  ASSERT_EQ(project.GetGamePlanCount(), 2);
  EXPECT_EQ(project.GetGamePlan(1)->weekDate, 1'000'691'200);

  // Saving writes the layout that version 162 reads, so the output must equal the input. A field
  // that is loaded but dropped or reordered on saving shows up here.
  ArchiveWriter written;
  projects.Save(written);
  EXPECT_EQ(written.bytes(), bytes.bytes());
}

// The stream holds only the texts, not their numbers. The loader numbers them from their position
// plus one, so index 1 gets number 2.
TEST_F(ProjectStorage, ItemsAreNumberedByTheirPlaceOnLoad) {
  ByteBuilder bytes;
  bytes.Int(1);
  CurrentProject(bytes).Ints({4, 3});
  CProjectList projects = Read(bytes, 162);
  CVELMProject& project = *projects.GetAt(0);
  ASSERT_EQ(project.GetProjectItemCount(), 2);
  EXPECT_EQ(project.GetProjectItem(1)->text, "second");
  EXPECT_EQ(project.GetProjectItem(1)->number, 2);
  EXPECT_EQ(project.GetNumberedText(0)->number, 1);
}

TEST_F(ProjectStorage, OldLayoutsReadTheirItemsAndStayAligned) {
  // 1.2: a retired value after the start and four retired text lists after the ids.
  ByteBuilder v120;
  // Two projects are stored because a misread field in the first shifts everything after it; the
  // name "Second" then comes out wrong.
  v120.Int(2);
  v120.Int(1).Str("Old").Int(4).Int(1'000'000'000).Int(77);
  v120.Str("Out").Str("Why").Ints({0}).Ints({1, 5}).Ints({2, 8, 9});
  v120.Ints({1}).Str("gone").Ints({0, 0}).Ints({2}).Str("x").Str("y");
  v120.Int(2).Str("Second").Int(1).Int(1'000'000'000).Int(0);
  // Seven empty lists: three of ids and the four retired text lists.
  v120.Str("").Str("").Ints({0, 0, 0, 0, 0, 0, 0});
  v120.Ints({3, 2});

  const CProjectList old = Read(v120, 120);
  ASSERT_EQ(old.GetCount(), 2);
  const CVELMProject& first = *old.GetAt(0);
  EXPECT_EQ(first.ultimatePurpose, "Why");
  EXPECT_THAT(first.blockIds, ElementsAre(8, 9));
  // Links that this layout does not hold load as -1, meaning none.
  EXPECT_EQ(first.areaId, -1);
  EXPECT_EQ(first.mustOutcomeId, -1);
  // The retired texts, such as "gone", are read past to stay aligned and do not become project
  // items.
  EXPECT_EQ(first.GetProjectItemCount(), 0);
  EXPECT_EQ(first.GetGamePlanCount(), 0);
  EXPECT_EQ(first.flashReport, DefaultFlashReport());
  EXPECT_EQ(first.flashReportTime, Now()) << "the time of loading";
  EXPECT_EQ(old.GetAt(1)->name, "Second");
  EXPECT_EQ(old.GetCurrentId(), 2);

  // 1.3: the links and the numbered lists, no flash report yet.
  ByteBuilder v130;
  v130.Int(2);
  v130.Int(1).Str("Linked").Int(4).Int(1'000'000'000).Ints({4, 5, 6});
  v130.Str("Out").Str("Why").Ints({0}).Ints({0}).Ints({0});
  v130.Ints({1}).Str("n1").Ints({2}).Str("i1").Str("i2");
  v130.Int(2).Str("Second").Int(1).Int(1'000'000'000).Ints({-1, -1, -1});
  // Five empty lists here, since two text lists follow the three id lists instead of four.
  v130.Str("").Str("").Ints({0, 0, 0, 0, 0});
  v130.Ints({3, 1});
  const CProjectList linked = Read(v130, 130);
  ASSERT_EQ(linked.GetCount(), 2);
  EXPECT_EQ(linked.GetAt(0)->categoryId, 5);
  EXPECT_EQ(linked.GetAt(0)->keyResultAreaId, -1);
  EXPECT_EQ(linked.GetAt(0)->flashReport, DefaultFlashReport());
  EXPECT_EQ(linked.GetAt(1)->name, "Second");
}

TEST_F(ProjectStorage, RichTextBecomesPlainFromVersion147) {
  ByteBuilder bytes;
  bytes.Int(1).Int(1).Str("Name").Int(1).Int(0).Str("").Int(0).Ints({-1, -1, -1});
  bytes.Str("{\\rtf1 Grow sales}").Str("Why").Ints({0, 0, 0});
  bytes.Ints({1}).Str("{\\rtf1 Item}").Ints({0});
  // This layout has no game plans, so the list's closing ids follow directly.
  bytes.Int(-1);  // key result area
  bytes.Ints({2, 1});
  const CProjectList projects = Read(bytes, 150);
  EXPECT_EQ(projects.GetAt(0)->ultimateOutcome, "Grow sales");
}

TEST_F(ProjectStorage, ADamagedCountFailsCleanly) {
  for (const std::int32_t count : {0x7FFFFFFF, -1}) {
    ByteBuilder bytes;
    bytes.Int(1).Int(1).Str("Name").Int(1).Int(0).Str("").Int(0).Ints({-1, -1, -1});
    // The bad count stands where the number of block ids belongs, after empty communications and
    // captures. Neither a huge count nor a negative one may be taken at face value; loading has to
    // throw.
    bytes.Str("").Str("").Ints({0, 0}).Int(count);
    CProjectList projects;
    ArchiveReader archive(bytes.bytes());
    EXPECT_THROW(projects.Load(archive, 162), ArchiveError) << count;
  }
}

TEST_F(ProjectStorage, ThePlanFileKeepsTheProjectsAndTheCurrentOne) {
  Plan plan;
  // The ids leave a gap, so the current project's id, 3, cannot be mistaken for its position in
  // the list, 1.
  for (const std::int32_t id : {1, 3}) {
    auto project = std::make_unique<CVELMProject>();
    project->id = id;
    project->name = "P" + std::to_string(id);
    project->AddGamePlan(1'000'086'400)->SetMust(0, "go");
    plan.projects.Append(std::move(project));
  }
  plan.projects.SetCurrentProject(3, nullptr);
  const auto bytes = WritePlanFile(plan, {});
  LoadedPlan loaded = ReadPlanFile(bytes);
  CProjectList& projects = loaded.plan.projects;
  ASSERT_EQ(projects.GetCount(), 2);
  EXPECT_EQ(projects.GetCurrentProject()->name, "P3");
  EXPECT_EQ(projects.GetCurrentProject()->GetGamePlan(0)->GetMust(0), "go");
  // Writing the loaded plan again must give the same bytes, which also covers fields not checked
  // above.
  EXPECT_EQ(WritePlanFile(loaded.plan, {}), bytes);
}

}  // namespace
}  // namespace velm
