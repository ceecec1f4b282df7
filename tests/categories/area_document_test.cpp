/*
 * Tests areas as part of a whole plan document: what survives saving and reopening, and how
 * projects and outcome lists follow when must outcomes, categories or areas are assigned or
 * deleted. One document is edited and saved, and a second one reads the file, so the values
 * checked there come from the file and not from memory. Changes to the tree go through the links
 * taken from the same document, which tie it to the must outcome counter and the projects. The
 * clock is fixed, because the monthly matrix is aligned to the current month.
 */
#include <gtest/gtest.h>

#include <functional>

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
  // Saves doc_ and loads the file into reader_, which is emptied first so that nothing from an
  // earlier load can pass for stored data. The checks use EXPECT because ASSERT cannot be used in
  // a function that returns a value.
  CVELMDoc& Reopened() {
    EXPECT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
    reader_.DeleteContents();
    EXPECT_TRUE(reader_.OnOpenDocument(folder_.Path("plan.kvx")));
    return reader_;
  }

  // The order of the members matters: the clock is set from a local time and so needs the zone
  // first, and the documents are built from ui_ and profile_.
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
  // The one must outcome took id 0, so the counter stands at 1.
  EXPECT_EQ(doc_.nextMustOutcomeId, 1);

  CVELMDoc& reader = Reopened();
  EXPECT_EQ(reader.nextMustOutcomeId, 1);
  const CAreaOfManagementList& read = reader.GetAreaList();
  EXPECT_EQ(read.GetCategoryNameById(0, 0), "Kin");
  EXPECT_EQ(read.GetMustOutcomeNameById(0, 0, 0, 0), "Visit");
  EXPECT_EQ(read.FindCompany(1)->company, "Acme");
  // The personal area has id 0 and the company area id 1, since the kinds share one counter; the
  // next area would get 2.
  EXPECT_EQ(read.nextAreaId, 2);
  PlanLinks readLinks = reader.GetAreaLinks();
  // The captured entry is fetched through the reader's own links, so its text has to come from the
  // reopened plan.
  EXPECT_EQ(read.FindCategory(0, 0)->GetCaptured(readLinks, 0)->text, "call");
}

// A plan whose counter lags behind its must outcomes (an older layout keeps
// none) must not hand out a stored id again.
TEST_F(AreasInThePlan, OpeningRaisesTheCounterAboveEveryStoredMustOutcome) {
  PlanLinks links = doc_.GetAreaLinks();
  CImprovementCategory& category = doc_.GetAreaList().NewProfessional()->NewCategory(0);
  category.NewMustOutcome(links).id = 41;
  // The counter is set to 3 while id 41 is stored. Opening must lift it to 41 + 1 = 42.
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
  // Append takes over ownership; the returned pointer lets the test watch the project afterwards.
  CVELMProject* linked = doc_.GetProjectList().Append(std::move(project));

  // The nullptr says that the must outcome comes from no key result area. The result is then read
  // from the key result area and not through source, so the check holds whether or not the id
  // changes.
  ASSERT_TRUE(category.AssignMustOutcome(links, nullptr, source, 0));
  EXPECT_EQ(linked->mustOutcomeId, category.GetKRAAt(0)->GetMustOutcomeAt(0)->id);
  EXPECT_EQ(linked->keyResultAreaId, 0);
}

// The weekly Roles screens file prepared outcomes under the area kind and the
// category id; they go with their category and never pass to a new one.
TEST_F(AreasInThePlan, DeletedCategoriesTakeTheirOutcomeListsAlong) {
  PlanLinks links = doc_.GetAreaLinks();
  CAreaOfManagementList& areas = doc_.GetAreaList();
  COutcomeListStore& lists = doc_.GetOutcomeListStore();
  CFulfillmentArea& home = *areas.NewPersonal();
  CFulfillmentArea& club = *areas.NewPersonal();
  home.NewCategory(areas.NextFreeCategoryId()).name = "Kin";
  // The two categories get ids 0 and 1, so healthId is 1. The lists below use that number under
  // two kinds to show that the kind is part of the key.
  const std::int32_t healthId = home.NewCategory(areas.NextFreeCategoryId()).id;
  lists.AddEntry("Call mother", kPersonalArea, 0);
  lists.AddEntry("Run 5k", kPersonalArea, healthId);
  lists.AddEntry("Walk daily", kPersonalArea, healthId);
  lists.AddEntry("Ship v2", kProfessionalArea, healthId);

  areas.DeleteCategory(links, home.id, 1);
  EXPECT_EQ(lists.GetCount(kPersonalArea, healthId), 0);
  EXPECT_EQ(lists.GetCount(kPersonalArea, 0), 1);
  EXPECT_EQ(lists.GetCount(kProfessionalArea, healthId), 1) << "another kind's list of the same id stays";

  // Plants an entry under the freed id 1. If the next category were given 1 again, though only
  // category 0 is left in the plan, it would inherit this entry.
  lists.AddEntry("left behind by an older plan", kPersonalArea, healthId);
  const std::int32_t newId = club.NewCategory(areas.NextFreeCategoryId()).id;
  EXPECT_NE(newId, healthId) << "a deleted category's id is not handed out again";
  EXPECT_EQ(lists.GetCount(kPersonalArea, newId), 0);

  areas.DeletePersonal(links, home.id);
  EXPECT_EQ(lists.GetCount(kPersonalArea, 0), 0) << "deleting an area deletes its categories' lists";
  EXPECT_EQ(lists.GetCount(kProfessionalArea, healthId), 1);
}

// Older plans numbered each area's categories from 0, so two areas of a kind
// may share a category id and with it a list.
TEST_F(AreasInThePlan, AListSharedByAnotherCategoryOfTheKindStays) {
  PlanLinks links = doc_.GetAreaLinks();
  CAreaOfManagementList& areas = doc_.GetAreaList();
  CImprovementArea& first = *areas.NewProfessional();
  CImprovementArea& second = *areas.NewProfessional();
  first.NewCategory(0);
  // Sets the id to 0 by hand, so that both areas hold a category 0 whatever id NewCategory picked.
  second.NewCategory(0).id = 0;
  doc_.GetOutcomeListStore().AddEntry("Hire", kProfessionalArea, 0);

  // The second area still has a category 0, so the list must outlive the first area. It goes
  // below, when its last holder is deleted.
  areas.DeleteProfessional(links, first.id);
  EXPECT_EQ(doc_.GetOutcomeListStore().GetCount(kProfessionalArea, 0), 1);
  areas.DeleteCategory(links, second.id, 0);
  EXPECT_EQ(doc_.GetOutcomeListStore().GetCount(kProfessionalArea, 0), 0);
}

// Whichever way a must outcome goes, no project keeps its id.
TEST_F(AreasInThePlan, NoProjectKeepsADeletedMustOutcome) {
  using Removal = std::function<void(CAreaOfManagementList&, PlanLinks&, CFulfillmentArea&, CMustOutcome&)>;
  // One way of removing a must outcome. inKeyResultArea decides where the doomed one is created,
  // and wholeCategoryGoes whether the bystander loses its link as well.
  struct Case {
    const char* name;
    bool inKeyResultArea;
    bool wholeCategoryGoes;
    Removal remove;
  };
  // The lambdas look up the category and key result area when they run, because each case builds
  // its own document.
  const Case cases[] = {
      {"cleared unassigned", false, false,
       [](auto&, auto& links, auto& area, auto& doomed) { area.GetAt(0)->DeleteMustOutcomeById(links, doomed.id); }},
      {"cleared in a key result area", true, false,
       [](auto&, auto& links, auto& area, auto& doomed) {
         area.GetAt(0)->GetKRAAt(0)->DeleteMustOutcomeById(links, area.GetAt(0)->id, doomed.id);
       }},
      {"Create KRA from an unassigned one", false, false,
       [](auto&, auto& links, auto& area, auto& doomed) {
         // Turning a must outcome into a key result area uses it up, so for the projects this
         // counts as a removal.
         area.GetAt(0)->CreateKRAFromMustOutcome(links, nullptr, doomed);
       }},
      {"Create KRA in a key result area", true, false,
       [](auto&, auto& links, auto& area, auto& doomed) {
         area.GetAt(0)->CreateKRAFromMustOutcome(links, area.GetAt(0)->GetKRAAt(0), doomed);
       }},
      {"category deleted", true, true,
       [](auto& areas, auto& links, auto& area, auto&) { areas.DeleteCategory(links, area.id, 0); }},
      {"area deleted", false, true,
       [](auto& areas, auto& links, auto& area, auto&) { areas.DeletePersonal(links, area.id); }},
  };
  for (const Case& c : cases) {
    // A fresh document per case restarts the ids: the doomed must outcome gets 0 and the other one
    // 1.
    CVELMDoc doc{ui_, profile_};
    PlanLinks links = doc.GetAreaLinks();
    CFulfillmentArea& area = *doc.GetAreaList().NewPersonal();
    CFulfillmentCategory& category = area.NewCategory(0);
    CKeyResultArea& kra = category.NewKRA();
    CMustOutcome& doomed = c.inKeyResultArea ? kra.NewMustOutcome(links) : category.NewMustOutcome(links);
    // The id is copied, because the must outcome itself is gone in the cases that delete the
    // category or area.
    const std::int32_t otherId = category.NewMustOutcome(links).id;
    // Adds a project that serves the given must outcome; a kraId of -1 means it is unassigned. The
    // list owns the project and the caller gets a pointer for watching it.
    const auto linkTo = [&](std::int32_t mustOutcomeId, std::int32_t kraId) {
      auto project = std::make_unique<CVELMProject>();
      project->areaId = area.id;
      project->categoryId = category.id;
      project->mustOutcomeId = mustOutcomeId;
      project->keyResultAreaId = kraId;
      return doc.GetProjectList().Append(std::move(project));
    };
    const CVELMProject* linked = linkTo(doomed.id, c.inKeyResultArea ? kra.id : -1);
    const CVELMProject* bystander = linkTo(otherId, -1);

    // From here on doomed, and in some cases category and kra too, may refer to deleted objects,
    // so the checks use the projects and the copied id only.
    c.remove(doc.GetAreaList(), links, area, doomed);
    EXPECT_EQ(linked->mustOutcomeId, -1) << c.name;
    EXPECT_EQ(linked->keyResultAreaId, -1) << c.name;
    EXPECT_EQ(bystander->mustOutcomeId, c.wholeCategoryGoes ? -1 : otherId) << c.name;
  }
}

TEST_F(AreasInThePlan, ClearingThePlanEmptiesAreasAndMatrixButKeepsTheAreaCounter) {
  doc_.GetAreaList().NewProfessional();
  doc_.plan().monthlyMatrix.AddCell(0, 0)->text = "old plan";
  {
    // The later clock covers just this block. Clearing in May must give an empty matrix that
    // starts at month 5, not at the March of the fixture.
    const ScopedClock later(MakeLocalTime(2026, 5, 2, 9));
    doc_.DeleteContents();
    EXPECT_EQ(doc_.plan().monthlyMatrix.GetCount(0), 0);
    EXPECT_EQ(doc_.plan().monthlyMatrix.baseMonth(), 5);
  }
  EXPECT_EQ(doc_.GetAreaList().GetTotalCount(), 0);
  // The deleted area had id 0. The counter is not reset, so the new area gets 1.
  EXPECT_EQ(doc_.GetAreaList().NewPersonal()->id, 1);
}

TEST_F(AreasInThePlan, TheMatrixIsRealignedWhenThePlanOpensInALaterMonth) {
  // Each column holds its own number as text, which shows later how far it moved. AddCell takes
  // the column first, whereas GetCell below takes it last.
  for (int column = 0; column < 12; ++column) doc_.plan().monthlyMatrix.AddCell(column, 0)->text = std::to_string(column);
  ASSERT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
  // The clock changes after saving and before opening, so the file carries March as its first
  // month. Opening in May shifts by two: column 2 becomes 0, column 11 becomes 9, and columns 10
  // and 11 are left empty.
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
