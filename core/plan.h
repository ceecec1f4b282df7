#pragma once

#include <string>

#include "categories/monthly_matrix.h"
#include "core/unbuilt_stores.h"
#include "platform/archive.h"

// Everything one plan file holds. Opening reads a whole new Plan and only
// then replaces the open one, so a file that fails to read changes nothing.
struct Plan {
  UnbuiltStores unbuilt;
  CMonthlyMatrix monthlyMatrix;
  std::string quickCapturePad;
  std::string identity;
  std::string codeOfConduct;
  std::string vision;
  std::string purpose;
  velm::IdList topGoals;
  std::string goalsWhy;
};
