/*
 * Covers the chooser for the master category: its caption, its pop-up menu and the effect of
 * picking a command. The menu numbers categories in one run from 3300 across the areas, and
 * ChooseMasterCategory turns such a number back into a category and stores its ids and name in the
 * document's selection. Menu and choice must therefore agree on the order of the plan's
 * categories. The caption follows the category itself, so a rename or a deletion shows without a
 * new choice.
 */
#include "fulfilment/master_category_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

using testing::ElementsAre;

class MasterCategoryChooser : public testing::Test {
 protected:
  // Serves both area types: auto& returns whichever category class the area creates, as a
  // reference, so that a test can rename the category in the plan later.
  template <class Area>
  auto& AddCategory(Area& area, const std::string& name) {
    auto& category = area.NewCategory(areas_.NextFreeCategoryId());
    category.name = name;
    return category;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const MenuItem& area : MasterCategoryMenu(areas_).items) {
      lines.push_back(area.text);
      for (const MenuItem& category : area.submenu) {
        lines.push_back("  " + category.text + " " + std::to_string(category.command));
      }
    }
    return lines;
  }
  const CLifePlanSelection& selection() { return doc_.GetFulfillmentContext().GetSelection(); }

  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CAreaOfManagementList& areas_ = doc_.GetAreaList();
};

TEST_F(MasterCategoryChooser, ThePlansAreasDecideTheCaptionUntilACategoryIsChosen) {
  EXPECT_EQ(MasterCategoryCaption(doc_), "<No ZUVI Master Categories>");
  EXPECT_TRUE(MasterCategoryMenu(areas_).items.empty());
  areas_.NewProfessional()->name = "Consulting";
  EXPECT_EQ(MasterCategoryCaption(doc_), "<Select ZUVI Master Category>") << "an area without categories counts";
  EXPECT_TRUE(MasterCategoryMenu(areas_).items.empty());
}

TEST_F(MasterCategoryChooser, AreasWithCategoriesAreListedProfessionalThenCompanyThenPersonal) {
  CFulfillmentArea& home = *areas_.NewPersonal();
  home.name = "H";
  CImprovementArea& work = *areas_.NewProfessional();
  work.name = "P";
  areas_.NewCompany()->name = "C";
  AddCategory(home, "Health");
  AddCategory(work, "Clients");
  AddCategory(work, R"({\rtf1\ansi Finances\par})");
  CImprovementArea& rich = *areas_.NewCompany();
  rich.name = R"({\rtf1\ansi Corvans Ltd\par})";
  AddCategory(rich, std::string(60, 'x'));
  // Numbers follow the menu's order, not that of creation: Health was added first but comes last,
  // as 3303. The company C has no categories and is left out, and the name of 60 letters is cut to
  // 40.
  EXPECT_THAT(Lines(), ElementsAre("P", "  Clients 3300", "  Finances 3301", "Corvans Ltd",
                                   "  " + std::string(40, 'x') + " 3302", "H", "  Health 3303"));
}

TEST_F(MasterCategoryChooser, ChoosingKeepsTheWholePlainNameAndTheCaptionFollowsTheCategory) {
  CImprovementArea& work = *areas_.NewProfessional();
  AddCategory(work, "Clients");
  CImprovementCategory& chosen = AddCategory(work, R"({\rtf1\ansi )" + std::string(60, 'n') + R"(\par})");
  // Clients has 3300, so 3301 is the second category, index 1 in its area. Its name is kept at all
  // 60 letters here, unlike in the menu.
  ASSERT_TRUE(ChooseMasterCategory(doc_, 3301));
  EXPECT_EQ(selection().areaId, work.id);
  EXPECT_EQ(selection().categoryId, chosen.id);
  EXPECT_EQ(selection().categoryName, std::string(60, 'n'));
  EXPECT_EQ(MasterCategoryCaption(doc_), std::string(60, 'n'));

  chosen.name = "Finances";
  EXPECT_EQ(MasterCategoryCaption(doc_), "Finances") << "a renamed category shows its new name";
  PlanLinks links = doc_.GetAreaLinks();
  areas_.DeleteCategory(links, work.id, 1);
  EXPECT_EQ(MasterCategoryCaption(doc_), "<Select ZUVI Master Category>") << "a deleted one leaves no name behind";
}

TEST_F(MasterCategoryChooser, EveryListedCategoryCanBeChosenHoweverMany) {
  CFulfillmentArea& home = *areas_.NewPersonal();
  for (int n = 0; n < 150; ++n) AddCategory(home, "Category " + std::to_string(n));
  const PopupMenu menu = MasterCategoryMenu(areas_);
  const std::vector<MenuItem>& listed = menu.items.at(0).submenu;
  ASSERT_EQ(listed.size(), 150u);
  ASSERT_TRUE(ChooseMasterCategory(doc_, listed[140].command));
  EXPECT_EQ(selection().categoryName, "Category 140");
  EXPECT_EQ(selection().categoryId, home.GetAt(140)->id);

  // The 150 categories take 3300 to 3449, so 3450 and 3299 lie just outside at either end. A
  // refused command leaves the earlier choice in place.
  EXPECT_FALSE(ChooseMasterCategory(doc_, listed[149].command + 1)) << "no category has that number any more";
  EXPECT_FALSE(ChooseMasterCategory(doc_, 3299));
  EXPECT_EQ(selection().categoryName, "Category 140");
}

}  // namespace
}  // namespace velm
