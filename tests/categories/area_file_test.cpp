/*
 * Tests writing a single area to a file of its own and reading it into a plan. Layouts are
 * compared byte by byte with hand-built files, while export and import run through scripted file
 * dialogs and a temporary folder. An imported area gets new area, category and must outcome ids,
 * and its references to actions and projects are dropped, since those ids belong to the plan it
 * came from. An import that fails or is cancelled leaves the list and its area counter as they
 * were.
 */
#include "categories/area_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/scripted_ui.h"
#include "tests/support/byte_builder.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

class AreaFile : public testing::Test {
 protected:
  // A professional area "Sales" with a category holding an unassigned must
  // outcome and a key result area with another, each listing an action id.
  CImprovementArea& SalesArea(CAreaOfManagementList& areas) {
    CImprovementArea& area = *areas.NewProfessional();
    area.name = "Sales";
    CImprovementCategory& category = area.NewCategory(areas.NextFreeCategoryId());
    category.name = "Clients";
    // The ids 40, 41 and 3 stand for links into the exporting plan; nothing in this test has them.
    // They are there so that the import has something to drop.
    category.capturedIds = {40};
    category.NewMustOutcome(links_).actionIds = {41};
    CKeyResultArea& kra = category.NewKRA();
    kra.name = "Retention";
    kra.NewMustOutcome(links_).projectId = 3;
    // ExportArea is told a kind and no area, so the current id of that kind decides what is
    // written.
    areas.SetCurrentId(area.id, kProfessionalArea);
    return area;
  }

  // Queues the path before the call, because ImportArea asks for the file while it runs.
  bool Import(CAreaOfManagementList& areas, int screen, const std::string& name) {
    ui_.AnswerNextFileDialog(folder_.Path(name));
    return ImportArea(areas, links_, screen, ui_);
  }

  std::int32_t nextMustOutcomeId_ = 0;
  // Tied to the counter above it, so new must outcomes advance nextMustOutcomeId_, and the counter
  // has to be declared first.
  PlanLinks links_{nextMustOutcomeId_};
  test::TempFolder folder_;
  ScriptedUi ui_;
};

TEST_F(AreaFile, WritesTheLayoutOfEachKind) {
  CImprovementArea company;
  company.name = "Acme West";
  company.company = "Acme";
  company.department = "Sales";
  company.team = "West";
  // The file holds the signature, the version 162, the name and the number of categories, here 0.
  // A company area adds its company, department and team after the categories.
  EXPECT_EQ(WriteAreaFile(company),
            ByteBuilder().Str("ZUVAN").Int(162).Str("Acme West").Int(0).Str("Acme").Str("Sales").Str("West").bytes());
  CFulfillmentArea personal;
  personal.name = "Me";
  EXPECT_EQ(WriteAreaFile(personal), ByteBuilder().Str("ZUVAN").Int(162).Str("Me").Int(0).bytes());
}

TEST_F(AreaFile, ExportOffersTheAreaNameWithTheKindsExtension) {
  CAreaOfManagementList areas;
  SalesArea(areas);
  CFulfillmentArea& personal = *areas.NewPersonal();
  personal.name = "Home";
  areas.SetCurrentId(personal.id, kPersonalArea);
  // A cancelled dialog is enough here: the request is recorded before the answer counts, and no
  // file is needed.
  ui_.AnswerNextFileDialog(std::nullopt);
  ExportArea(areas, kProfessionalArea, ui_);
  ui_.AnswerNextFileDialog(std::nullopt);
  ExportArea(areas, kPersonalArea, ui_);
  ExportArea(areas, kCompanyArea, ui_);  // no company area: nothing is asked

  // Three exports but two dialogs: the one without an area must return before asking.
  ASSERT_EQ(ui_.fileDialogs().size(), 2u);
  const FileDialogRequest& professional = ui_.fileDialogs()[0].request;
  EXPECT_EQ(professional.fileName, "Sales.wzm");
  EXPECT_EQ(professional.defaultExtension, ".wzm");
  EXPECT_EQ(professional.filter, "Velm Professional Area of Management Files|*.wzm||");
  EXPECT_TRUE(professional.overwritePrompt);
  EXPECT_EQ(ui_.fileDialogs()[1].request.fileName, "Home.wzs");
  EXPECT_EQ(ui_.fileDialogs()[1].request.filter, "Velm Personel Area of Management Files|*.wzs||");
}

TEST_F(AreaFile, ImportingTwiceGivesTwoAreasWithFreshIdsAndNoForeignLinks) {
  CAreaOfManagementList areas;
  SalesArea(areas);
  ui_.AnswerNextFileDialog(folder_.Path("sales.wzm"));
  ExportArea(areas, kProfessionalArea, ui_);
  ASSERT_TRUE(Import(areas, kProfessionalArea, "sales.wzm"));
  // The same file is read a second time, so ids taken over from it would collide with the first
  // import.
  ASSERT_TRUE(Import(areas, kProfessionalArea, "sales.wzm"));

  ASSERT_EQ(areas.GetProfessionalCount(), 3);
  EXPECT_EQ(ui_.fileDialogs()[1].request.filter, "Velm Professional Area of Management Files|*.wzm||");
  EXPECT_EQ(ui_.messageTexts()[0],
            "The Area of Management has been successfully imported. To view the imported Area of Management select "
            "'Sales' from the Area of Management Menu Button.");
  // A set drops duplicates, so a size equal to the number of inserted ids proves that they all
  // differ.
  std::set<std::int32_t> categoryIds, mustOutcomeIds, areaIds;
  for (int i = 0; i < 3; ++i) {
    const CImprovementArea& area = *areas.GetProfessionalAt(i);
    EXPECT_EQ(area.name, "Sales");
    areaIds.insert(area.id);
    ASSERT_EQ(area.GetCount(), 1);
    const CImprovementCategory& category = *area.GetAt(0);
    EXPECT_EQ(category.name, "Clients");
    EXPECT_GT(area.nextCategoryId, category.id);
    categoryIds.insert(category.id);
    ASSERT_EQ(category.GetKRACount(), 1);
    EXPECT_EQ(category.GetKRAAt(0)->name, "Retention");
    // Key result areas keep their stored ids; they are looked up within their own category, so
    // equal ids in different areas do not clash.
    EXPECT_EQ(category.GetKRAAt(0)->id, areas.GetProfessionalAt(0)->GetAt(0)->GetKRAAt(0)->id);
    mustOutcomeIds.insert(category.GetMustOutcomeAt(0)->id);
    mustOutcomeIds.insert(category.GetKRAAt(0)->GetMustOutcomeAt(0)->id);
    // Index 0 is the exported original, which keeps its links; the two copies must have none.
    if (i > 0) {
      EXPECT_THAT(category.capturedIds, IsEmpty());
      EXPECT_THAT(category.GetMustOutcomeAt(0)->actionIds, IsEmpty());
      EXPECT_EQ(category.GetKRAAt(0)->GetMustOutcomeAt(0)->projectId, -1);
    }
  }
  EXPECT_EQ(areaIds.size(), 3u);
  EXPECT_EQ(categoryIds.size(), 3u);
  EXPECT_EQ(mustOutcomeIds.size(), 6u);
  // Three areas with two must outcomes each make six ids, 0 to 5.
  EXPECT_EQ(nextMustOutcomeId_, 6);
  // The set is sorted, so rbegin gives the highest category id.
  EXPECT_EQ(areas.NextFreeCategoryId(), *categoryIds.rbegin() + 1);
  // Importing adds areas but does not switch to them.
  EXPECT_EQ(areas.GetCurrentProfessionalId(), areas.GetProfessionalAt(0)->id);
}

TEST_F(AreaFile, ACompanyFileReadsItsTextsAndAPersonalFileItsCategories) {
  // The texts after the count are company, department and team, in that order.
  folder_.Write("acme.wzy",
                ByteBuilder().Str("ZUVAN").Int(162).Str("West").Int(0).Str("Acme").Str("S").Str("W").bytes());
  folder_.Write("me.wzs", ByteBuilder().Str("ZUVAN").Int(162).Str("Me").Int(0).bytes());
  CAreaOfManagementList areas;
  ASSERT_TRUE(Import(areas, kCompanyArea, "acme.wzy"));
  ASSERT_TRUE(Import(areas, kPersonalArea, "me.wzs"));
  const CImprovementArea& company = *areas.GetCompanyAt(0);
  EXPECT_EQ(company.name, "West");
  EXPECT_EQ(company.company, "Acme");
  EXPECT_EQ(company.team, "W");
  EXPECT_EQ(areas.GetPersonalAt(0)->name, "Me");
  EXPECT_EQ(ui_.fileDialogs()[1].request.filter, "Velm Personal Area of Management Files|*.wzs||");
}

TEST_F(AreaFile, ForeignDamagedOrCancelledImportsMakeNoArea) {
  // Each file breaks one thing: the last letter of the signature, the version, the missing
  // department and team, or a count of a million categories with no data behind it. The last must
  // end in the read error and not in a huge area.
  const struct {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* message;
  } cases[] = {
      {"signature", ByteBuilder().Str("ZUVAM").Int(162).Str("X").Int(0).bytes(),
       "an unnamed file contains an incorrect schema."},
      {"version", ByteBuilder().Str("ZUVAN").Int(999).Str("X").Int(0).bytes(),
       "an unnamed file contains an incorrect schema."},
      {"ends early", ByteBuilder().Str("ZUVAN").Int(162).Str("X").Int(0).Str("Acme").bytes(),
       "An attempt was made to access an unnamed file past its end."},
      {"huge count", ByteBuilder().Str("ZUVAN").Int(162).Str("X").Int(1000000).bytes(),
       "An attempt was made to access an unnamed file past its end."},
  };
  CAreaOfManagementList areas;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the messages of the previous case, so that exactly one is expected each time.
    ui_.Forget();
    folder_.Write("bad.wzy", c.file);
    EXPECT_FALSE(Import(areas, kCompanyArea, "bad.wzy"));
    EXPECT_THAT(ui_.messageTexts(), ElementsAre(c.message));
  }
  ui_.Forget();
  ui_.AnswerNextFileDialog(std::nullopt);
  EXPECT_FALSE(ImportArea(areas, links_, kCompanyArea, ui_));
  EXPECT_THAT(ui_.messages(), IsEmpty());
  EXPECT_EQ(areas.GetTotalCount(), 0);
  // The failed imports have used up no area id either.
  EXPECT_EQ(areas.nextAreaId, 0);
}

}  // namespace
}  // namespace velm
