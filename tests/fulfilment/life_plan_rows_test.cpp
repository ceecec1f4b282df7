/*
 * Tests the Life Plan lists, in which a section is one area, its row 0 the area's name and the
 * rows below it the area's categories. The fixture fills one document with areas of three kinds,
 * and a rows object lists the kind it was built for. A double click changes the document's current
 * area and the ZUVI choice shared with the rows; on a category it also returns the screen to go
 * to.
 */
#include "fulfilment/life_plan_rows.h"

#include <gtest/gtest.h>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

class LifePlan : public testing::Test {
 protected:
  LifePlan() {
    CFulfillmentArea& home = *areas_.NewPersonal();
    home.name = "Home";
    // The next free id is asked for again at each category, after the one before was added, so
    // that ids already given can be taken into account.
    home.NewCategory(areas_.NextFreeCategoryId()).name = "Health";
    home.NewCategory(areas_.NextFreeCategoryId()).name = R"({\rtf1\ansi Family\par})";
    areas_.NewPersonal()->name = "Hobbies";
    CImprovementArea& firm = *areas_.NewProfessional();
    firm.name = "Consulting";
    firm.NewCategory(areas_.NextFreeCategoryId()).name = "Clients";
    CImprovementArea& company = *areas_.NewCompany();
    company.name = "Corvans Ltd";
    company.NewCategory(areas_.NextFreeCategoryId()).name = "Sales";
    // The address returned by a double click carries this date, so it is fixed here for the
    // comparison.
    doc_.dailyDate = MakeLocalTime(1999, 6, 15);
  }
  std::string TextOf(const LifePlanRows& rows, int s, int i) {
    return rows.Text({s, LifePlanRows::kName, i}, false).value_or("<none>");
  }

  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CAreaOfManagementList& areas_ = doc_.GetAreaList();
  ZuviChoice zuvi_;
};

TEST_F(LifePlan, EachAreaIsAYellowHeadingOverItsCategories) {
  const LifePlanRows personal(doc_, kPersonalArea, zuvi_);
  ASSERT_EQ(personal.SectionCount(false), 2);
  EXPECT_EQ(personal.ItemCount(0, LifePlanRows::kName, false), 3);
  EXPECT_EQ(TextOf(personal, 0, 0), "Home");
  EXPECT_EQ(TextOf(personal, 0, 1), "Health");
  EXPECT_EQ(TextOf(personal, 0, 2), "Family") << "a name stored as rich text shows as its plain text";
  EXPECT_EQ(personal.ItemCount(1, LifePlanRows::kName, false), 1) << "an area without categories is its name alone";
  EXPECT_EQ(TextOf(personal, 1, 0), "Hobbies");
  // Section 2 is one past the last personal area; it must answer with no rows and no text instead
  // of failing.
  EXPECT_EQ(personal.ItemCount(2, LifePlanRows::kName, false), 0);
  EXPECT_EQ(TextOf(personal, 2, 0), "<none>");

  const GridCell heading{0, LifePlanRows::kName, 0};
  const GridCell category{0, LifePlanRows::kName, 1};
  EXPECT_EQ(personal.Color(heading), kPalettePaleYellow);
  EXPECT_EQ(personal.Color(category), kPaletteWhite);
  EXPECT_FALSE(personal.Enabled(heading));
  EXPECT_TRUE(personal.Enabled(category));
  EXPECT_EQ(personal.MinLines(heading), 2);
  EXPECT_EQ(personal.MinLines(category), 1);
}

TEST_F(LifePlan, EachKindListsItsOwnAreas) {
  const struct {
    AreaKind kind;
    const char* area;
    const char* category;
  } cases[] = {{kProfessionalArea, "Consulting", "Clients"}, {kCompanyArea, "Corvans Ltd", "Sales"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    const LifePlanRows rows(doc_, c.kind, zuvi_);
    EXPECT_EQ(rows.SectionCount(false), 1);
    EXPECT_EQ(TextOf(rows, 0, 0), c.area);
    EXPECT_EQ(TextOf(rows, 0, 1), c.category);
  }
}

TEST_F(LifePlan, DoubleClickingACategoryOpensItOnItsZuviScreen) {
  // Read before the double click, to show that opening a personal category leaves the current
  // areas of the other two kinds as they were.
  const std::int32_t professional = areas_.GetCurrentProfessionalId();
  const std::int32_t company = areas_.GetCurrentCompanyId();
  LifePlanRows personal(doc_, kPersonalArea, zuvi_);
  // Row 2 is the second category, because row 0 is the area's name; hence GetAt(1) below.
  const GridResult result = personal.DoubleClick({0, LifePlanRows::kName, 2});
  const CFulfillmentArea& home = *areas_.GetPersonalAt(0);
  ASSERT_TRUE(result.goTo);
  EXPECT_EQ(*result.goTo, (ScreenAddress{7, 703, MakeLocalTime(1999, 6, 15)}));
  EXPECT_EQ(areas_.GetCurrentPersonalId(), home.id);
  EXPECT_EQ(zuvi_.Of(kPersonalArea).areaId, home.id);
  EXPECT_EQ(zuvi_.Of(kPersonalArea).categoryAreaId, home.id);
  EXPECT_EQ(zuvi_.Of(kPersonalArea).categoryId, home.GetAt(1)->id);
  EXPECT_EQ(areas_.GetCurrentProfessionalId(), professional);
  EXPECT_EQ(areas_.GetCurrentCompanyId(), company);
  EXPECT_EQ(zuvi_.Of(kCompanyArea).areaId, -1);
}

TEST_F(LifePlan, DoubleClickingAnAreaOnlyMakesItCurrent) {
  LifePlanRows company(doc_, kCompanyArea, zuvi_);
  const GridResult result = company.DoubleClick({0, LifePlanRows::kName, 0});
  EXPECT_FALSE(result.goTo);
  EXPECT_EQ(areas_.GetCurrentCompanyId(), areas_.GetCompanyAt(0)->id);
  EXPECT_EQ(zuvi_.Of(kCompanyArea).areaId, areas_.GetCompanyAt(0)->id);
  EXPECT_EQ(zuvi_.Of(kCompanyArea).categoryId, -1);

  // There is one company area, so section 5 does not exist. The click must neither open a screen
  // nor move the current area set just before.
  EXPECT_FALSE(company.DoubleClick({5, LifePlanRows::kName, 1}).goTo) << "no such area";
  EXPECT_EQ(areas_.GetCurrentCompanyId(), areas_.GetCompanyAt(0)->id);
}

}  // namespace
}  // namespace velm
