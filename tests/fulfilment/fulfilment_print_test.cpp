/*
 * Exercises the printed vision page, where headings stand beside runs of content rows, and the
 * quarterly goals page, which has a column for each quarter. Both print objects read the
 * document's current selection, so the tests fill a category, select it, append goals through the
 * selection and then read the rows. A heading keeps a row even when its part is empty, while an
 * empty quarter has none.
 */
#include "fulfilment/fulfilment_print.h"

#include <gtest/gtest.h>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

class FulfilmentPrint : public testing::Test {
 protected:
  // "heading: row | row" for each heading, from the rows it faces.
  std::vector<std::string> Page() const {
    std::vector<std::string> lines;
    for (int h = 0; h < vision_.ItemCount(0, VisionForSuccessPrint::kHeading, true); ++h) {
      std::string line = *vision_.Text({0, VisionForSuccessPrint::kHeading, h}, false) + ":";
      // The range is half open and its numbers are rows of the whole content column, not of the
      // heading. With one row each for vision and purpose and two roles, Role(s) faces rows 2 and
      // 3, so end is 4.
      const auto [first, end] = vision_.ContentRowsOf(h);
      for (int row = first; row < end; ++row) {
        line += (row == first ? " " : " | ") + vision_.Text({0, VisionForSuccessPrint::kContent, row}, false).value_or("");
      }
      lines.push_back(line);
    }
    return lines;
  }

  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CLifePlanSelection& selection_ = doc_.GetFulfillmentContext().GetSelection();
  VisionForSuccessPrint vision_{doc_};
  QuarterlyGoalsPrint quarters_{doc_};
};

TEST_F(FulfilmentPrint, NothingChosenPrintsTheSixHeadingsOverOneEmptyRowEach) {
  EXPECT_EQ(Page(), (std::vector<std::string>{"Ultimate Vision: ", "Ultimate Purpose: ", "Role(s): ",
                                              "3 To Thrive: ", "Resources: ", "1 - Year: "}));
  EXPECT_EQ(vision_.ItemCount(0, VisionForSuccessPrint::kContent, true), 6);
  for (int q = 0; q < 4; ++q) EXPECT_EQ(quarters_.ItemCount(0, q, true), 0);
}

TEST_F(FulfilmentPrint, EachHeadingFacesItsPartOfTheCategory) {
  CFulfillmentArea& home = *doc_.GetAreaList().NewPersonal();
  CFulfillmentCategory& health = home.NewCategory(0);
  health.vision = "Strong at eighty";
  health.purpose = "To keep up with the children";
  health.thriveText = "Sleep, food, movement";
  health.NewRole().name = "Runner";
  health.NewRole().name = "Cook";
  selection_.Select(home.id, health.id, "Health");
  for (const char* resource : {"A coach", "The gym", "Running shoes"}) selection_.AppendGoal(&doc_, GoalList::Resources, resource);
  EXPECT_EQ(Page(), (std::vector<std::string>{"Ultimate Vision: Strong at eighty",
                                              "Ultimate Purpose: To keep up with the children",
                                              "Role(s): Runner | Cook", "3 To Thrive: Sleep, food, movement",
                                              "Resources: A coach | The gym | Running shoes", "1 - Year: "}));

  // Quarters are columns counted from 0, so Q3 is column 2. The five steps in column 0 do not
  // lengthen its neighbour: column 1 still has no rows.
  selection_.AppendGoal(&doc_, GoalList::Q3, "10k under 50 minutes");
  for (int n = 1; n <= 5; ++n) selection_.AppendGoal(&doc_, GoalList::Q1, "Step " + std::to_string(n));
  EXPECT_EQ(quarters_.ItemCount(0, 0, true), 5);
  EXPECT_EQ(quarters_.ItemCount(0, 1, true), 0);
  EXPECT_EQ(quarters_.Text({0, 2, 0}, false), "10k under 50 minutes");
  EXPECT_EQ(quarters_.Text({0, 0, 4}, false), "Step 5");
}

TEST_F(FulfilmentPrint, AProfessionalCategoryPrintsItsOneRoleText) {
  CImprovementArea& work = *doc_.GetAreaList().NewProfessional();
  CImprovementCategory& clients = work.NewCategory(0);
  clients.owner = "Account manager";
  selection_.Select(work.id, clients.id, "Clients");
  // Role(s) is the third heading, hence index 2. The single owner text stands where a personal
  // category would print its list of roles.
  EXPECT_EQ(Page()[2], "Role(s): Account manager");
}

}  // namespace
}  // namespace velm
