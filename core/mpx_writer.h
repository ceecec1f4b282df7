#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"

class CAction;
class CVELMBlock;

namespace velm {

// One task record of an MPX file. Start and finish also fill the early and
// late dates; the slack fills both slack fields.
struct MpxTask {
  std::string name;
  int durationDays = 0;
  Time start = 0;
  Time finish = 0;
  int slackDays = 0;
  Time constraintDate = 0;
  Time created = 0;
  bool milestone = false;
};

// An MPX 4.0 file for Microsoft Project, as text with CR LF line ends: the
// fixed settings and project records, then task records numbered from 1.
class MpxWriter {
 public:
  MpxWriter(Time projectStart, Time projectFinish, Time currentDate);

  void AddTask(const MpxTask& task);
  // Leaves one task number unused, as after each block's group.
  void SkipNumber() { ++nextNumber_; }
  const std::string& text() const { return text_; }

 private:
  void AddLine(std::string_view line);

  std::string text_;
  int nextNumber_ = 1;
};

// Which date a block's milestone gives as its creation date.
enum class MilestoneCreated { WindowStart, MilestoneDate };

// A block as a milestone dated on the last day its schedule names within the
// window, followed by one task per action spanning its scheduled days, then
// one unused number.
void AddBlockTasks(MpxWriter& writer, const CVELMBlock& block, const std::vector<const CAction*>& actions,
                   Time windowStart, int windowDays, MilestoneCreated milestoneCreated);

// "%a %m/%d/%Y" of the local date, in English whatever the user's locale.
std::string FormatMpxDate(Time date);

// A name between double quotes that an MPX reader sees as one field: quotes
// doubled, line breaks as blanks, in Windows-1252 ("?" for what it cannot hold).
std::string QuoteMpxName(std::string_view utf8);

}  // namespace velm
