#include <gtest/gtest.h>

#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

class AreasInThePlan : public testing::Test {
 protected:
  CVELMDoc& Reopened() {
    EXPECT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
    reader_.DeleteContents();
    EXPECT_TRUE(reader_.OnOpenDocument(folder_.Path("plan.kvx")));
    return reader_;
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 3, 20, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CVELMDoc reader_{ui_, profile_};
};

TEST_F(AreasInThePlan, TheTreeAndTheMustOutcomeCounterTravelWithThePlan) {
  PlanLinks links = doc_.GetAreaLinks();
  CAreaOfManagementList& areas = doc_.GetAreaList();
  CFulfillmentCategory& category = areas.NewPersonal()->NewCategory(areas.NextFreeCategoryId());
  category.name = "Kin";
  category.NewKRA().NewMustOutcome(links).text = "Visit";
  category.NewCaptured(links)->text = "call";
  areas.NewCompany()->company = "Acme";
  EXPECT_EQ(doc_.nextMustOutcomeId, 1);

  CVELMDoc& reader = Reopened();
  EXPECT_EQ(reader.nextMustOutcomeId, 1);
  const CAreaOfManagementList& read = reader.GetAreaList();
  EXPECT_EQ(read.GetCategoryNameById(0, 0), "Kin");
  EXPECT_EQ(read.GetMustOutcomeNameById(0, 0, 0, 0), "Visit");
  EXPECT_EQ(read.FindCompany(1)->company, "Acme");
  EXPECT_EQ(read.nextAreaId, 2);
  PlanLinks readLinks = reader.GetAreaLinks();
  EXPECT_EQ(read.FindCategory(0, 0)->GetCaptured(readLinks, 0)->text, "call");
}

// A plan whose counter lags behind its must outcomes (an older layout keeps
// none) must not hand out a stored id again.
TEST_F(AreasInThePlan, OpeningRaisesTheCounterAboveEveryStoredMustOutcome) {
  PlanLinks links = doc_.GetAreaLinks();
  CImprovementCategory& category = doc_.GetAreaList().NewProfessional()->NewCategory(0);
  category.NewMustOutcome(links).id = 41;
  doc_.nextMustOutcomeId = 3;
  EXPECT_EQ(Reopened().nextMustOutcomeId, 42);
}

// A project follows the must outcome it serves when that is assigned to a
// key result area.
TEST_F(AreasInThePlan, ProjectsFollowAnAssignedMustOutcome) {
  PlanLinks links = doc_.GetAreaLinks();
  CImprovementCategory& category = doc_.GetAreaList().NewProfessional()->NewCategory(0);
  CMustOutcome& source = category.NewMustOutcome(links);
  source.horizon = k90Day;
  category.NewKRA();
  auto project = std::make_unique<CVELMProject>();
  project->categoryId = 0;
  project->mustOutcomeId = source.id;
  CVELMProject* linked = doc_.GetProjectList().Append(std::move(project));

  ASSERT_TRUE(category.AssignMustOutcome(links, nullptr, source, 0));
  EXPECT_EQ(linked->mustOutcomeId, category.GetKRAAt(0)->GetMustOutcomeAt(0)->id);
  EXPECT_EQ(linked->keyResultAreaId, 0);
}

TEST_F(AreasInThePlan, ClearingThePlanEmptiesAreasAndMatrixButKeepsTheAreaCounter) {
  doc_.GetAreaList().NewProfessional();
  doc_.plan().monthlyMatrix.AddCell(0, 0)->text = "old plan";
  {
    const ScopedClock later(MakeLocalTime(2026, 5, 2, 9));
    doc_.DeleteContents();
    EXPECT_EQ(doc_.plan().monthlyMatrix.GetCount(0), 0);
    EXPECT_EQ(doc_.plan().monthlyMatrix.baseMonth(), 5);
  }
  EXPECT_EQ(doc_.GetAreaList().GetTotalCount(), 0);
  EXPECT_EQ(doc_.GetAreaList().NewPersonal()->id, 1);
}

TEST_F(AreasInThePlan, TheMatrixIsRealignedWhenThePlanOpensInALaterMonth) {
  for (int column = 0; column < 12; ++column) doc_.plan().monthlyMatrix.AddCell(column, 0)->text = std::to_string(column);
  ASSERT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
  const ScopedClock may(MakeLocalTime(2026, 5, 2, 9));
  ASSERT_TRUE(reader_.OnOpenDocument(folder_.Path("plan.kvx")));
  const CMonthlyMatrix& matrix = reader_.plan().monthlyMatrix;
  EXPECT_EQ(matrix.GetCell(0, 0)->text, "2") << "March and April have passed";
  EXPECT_EQ(matrix.GetCell(0, 9)->text, "11");
  EXPECT_EQ(matrix.GetCount(10), 0);
  EXPECT_EQ(matrix.GetCount(11), 0);
}

}  // namespace
}  // namespace velm
