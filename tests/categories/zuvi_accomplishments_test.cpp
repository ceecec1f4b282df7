#include "categories/zuvi_accomplishments.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Listed(const CAreaOfManagementList& areas) {
  std::vector<std::string> listed;
  for (const CMustOutcome* outcome : ZuviAccomplishments(areas)) listed.push_back(outcome->text);
  return listed;
}

// Sent to the accomplishments: listed until cleared, personal areas first,
// and within a category those of its key result areas after the unassigned
// ones, since no tab shows a key result area's must outcome once sent.
TEST(ZuviAccomplishments, ListPersonalThenProfessionalThenCompanyUntilCleared) {
  CAreaOfManagementList areas;
  std::int32_t nextId = 0;
  PlanLinks links{nextId, nullptr, nullptr};
  CImprovementCategory& work = areas.NewProfessional()->NewCategory(areas.NextFreeCategoryId());
  CFulfillmentCategory& home = areas.NewPersonal()->NewCategory(areas.NextFreeCategoryId());
  CImprovementCategory& firm = areas.NewCompany()->NewCategory(areas.NextFreeCategoryId());
  CMustOutcome& inKra = work.NewKRA().NewMustOutcome(links);
  inKra.text = "In a key result area";
  CMustOutcome& promotion = work.NewMustOutcome(links);
  promotion.text = "Promotion";
  CMustOutcome& garden = home.NewMustOutcome(links);
  garden.text = "Garden";
  CMustOutcome& notSent = home.NewMustOutcome(links);
  notSent.text = "Not sent";
  CMustOutcome& merger = firm.NewKRA().NewMustOutcome(links);
  merger.text = "Merger";
  CMustOutcome& earlier = firm.NewMustOutcome(links);
  earlier.text = "Cleared before";
  earlier.accomplishmentCleared = true;
  for (CMustOutcome* sent : {&promotion, &garden, &inKra, &merger, &earlier}) sent->accomplished = true;

  EXPECT_EQ(Listed(areas),
            (std::vector<std::string>{"Garden", "Promotion", "In a key result area", "Merger"}));
  ClearZuviAccomplishments(areas);
  EXPECT_TRUE(ZuviAccomplishments(areas).empty());
  for (const CMustOutcome* cleared : {&garden, &promotion, &inKra, &merger}) {
    EXPECT_TRUE(cleared->accomplishmentCleared) << cleared->text;
  }
  EXPECT_FALSE(notSent.accomplishmentCleared);
}

}  // namespace
