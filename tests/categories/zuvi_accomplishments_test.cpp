#include "categories/zuvi_accomplishments.h"

#include <gtest/gtest.h>

namespace {

// Sent to the accomplishments: listed until cleared, personal areas first;
// those inside key result areas are never listed.
TEST(ZuviAccomplishments, ListPersonalThenProfessionalThenCompanyUntilCleared) {
  CAreaOfManagementList areas;
  std::int32_t nextId = 0;
  PlanLinks links{nextId, nullptr, nullptr};
  CImprovementCategory& work = areas.NewProfessional()->NewCategory(areas.NextFreeCategoryId());
  CFulfillmentCategory& home = areas.NewPersonal()->NewCategory(areas.NextFreeCategoryId());
  CMustOutcome& promotion = work.NewMustOutcome(links);
  promotion.text = "Promotion";
  CMustOutcome& garden = home.NewMustOutcome(links);
  garden.text = "Garden";
  CMustOutcome& notSent = home.NewMustOutcome(links);
  notSent.text = "Not sent";
  CMustOutcome& inKra = work.NewKRA().NewMustOutcome(links);
  inKra.text = "In a key result area";
  for (CMustOutcome* sent : {&promotion, &garden, &inKra}) sent->accomplished = true;

  std::vector<std::string> listed;
  for (const CMustOutcome* outcome : ZuviAccomplishments(areas)) listed.push_back(outcome->text);
  EXPECT_EQ(listed, (std::vector<std::string>{"Garden", "Promotion"}));
  ClearZuviAccomplishments(areas);
  EXPECT_TRUE(ZuviAccomplishments(areas).empty());
  EXPECT_TRUE(garden.accomplishmentCleared);
  EXPECT_FALSE(inKra.accomplishmentCleared);
}

}  // namespace
