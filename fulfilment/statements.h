#pragma once

#include <string>

struct Plan;

// The Driving Force statements: free texts of the plan, one of each.
enum class Statement { Identity, CodeOfConduct, Vision, Purpose, GoalsWhy };

std::string& StatementText(Plan& plan, Statement which);
