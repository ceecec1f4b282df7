#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"

struct Plan;

namespace velm {

class ProjectView;

// The sections Find may search, each one ticked or not.
struct FindSections {
  bool daily = true;
  bool weekly = true;
  bool monthly = true;
  bool project = true;
  bool journal = true;
  bool communication = true;
};

}  // namespace velm

// One hit of Find: where it leads (group, screen, date, and the project or
// contact to make current) and the three texts of its list row.
struct CFindResult {
  int section = 0;
  int step = 0;
  // 302 monthly outcomes, 301 achievements, 6020 log and commitments, else -1.
  int listCode = -1;
  velm::Time date = 0;
  std::int32_t projectId = -1;
  int contactIndex = -1;
  std::string sectionText;
  std::string stepText;
  std::string whereText;
};

namespace velm {

// The query as it is searched: white space gone from both ends, in lower
// case. Empty for a blank query.
std::string PrepareFindQuery(std::string_view typed);

// Every text of the ticked sections that holds the prepared query, rich text
// read as plain and letters in any case, in the order the list shows them.
std::vector<CFindResult> FindInPlan(const Plan& plan, std::string_view query, const FindSections& sections,
                                    Time today);

// Before the jump to a hit's screen its project or contact becomes current,
// but only while it still exists.
void MakeFindResultCurrent(Plan& plan, const CFindResult& hit, ProjectView* view);

}  // namespace velm
