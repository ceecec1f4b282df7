/*
 * Prepares what the scheduler dialog shows of a block and carries out its commit buttons. One
 * weekly flag and one date pick the period throughout, and the small helpers at the top turn them
 * into the matching week or day call on a schedule. Texts are shown in plain form, and the same
 * conversion later tells whether the user edited them.
 */
#include "core/block_scheduler.h"

#include "core/plan.h"
#include "platform/date_format.h"
#include "platform/rtf_to_plain.h"

namespace velm::block_scheduler {
namespace {

bool IsScheduledThere(const CSchedule& schedule, bool weekly, Time date) {
  return weekly ? schedule.IsPlannedInWeek(date) : schedule.IsScheduledOn(date);
}

void CommitThere(Plan& plan, CSchedule& schedule, bool weekly, Time date) {
  if (weekly) {
    schedule.CommitWeek(plan, date);
  } else {
    schedule.CommitDay(date);
  }
}

void UncommitThere(CSchedule& schedule, bool weekly, Time date) {
  if (weekly) {
    schedule.UncommitWeek(date);
  } else {
    schedule.UncommitDay(date);
  }
}

// A text the user left as shown keeps its stored form.
void WriteBack(std::string& field, const std::string& edited) {
  // Comparing with the plain form keeps formatting in the stored text: an untouched edit holds the
  // plain text, which differs from the raw field but must not replace it.
  if (edited != RtfToPlainText(field)) field = edited;
}

}  // namespace

std::vector<CAction*> Rows(const CVELMBlock& block, CActionStore& actions) {
  std::vector<CAction*> open;
  std::vector<CAction*> done;
  for (const std::int32_t id : block.actionIds) {
    // With actions 1 to 4 in the block and 1 and 3 done, the rows come out as 2, 4, 1, 3.
    if (CAction* action = actions.FindById(id)) (action->done ? done : open).push_back(action);
  }
  open.insert(open.end(), done.begin(), done.end());
  return open;
}

Shade ShadeOf(const CAction& action, bool weekly, Time date) {
  // Done is tested first, so a done action is never shaded as scheduled.
  if (action.done) return Shade::Done;
  return IsScheduledThere(action.schedule, weekly, date) ? Shade::Scheduled : Shade::Plain;
}

std::string ActionsTitle(bool weekly, Time date) {
  return std::string("Actions to Schedule for ") + (weekly ? "the week of " : "") + FormatLocalTime(date, "%m/%d/%y");
}

ProjectTexts ProjectTextsOf(const Plan& plan, const CVELMBlock& block) {
  const CVELMProject* project = plan.projects.FindById(block.projectId);
  if (!project) return {};
  return {true, plan.areas.GetCategoryNameById(project->areaId, project->categoryId), RtfToPlainText(project->name)};
}

BlockTexts ShownTexts(const CVELMBlock& block) {
  return {RtfToPlainText(block.outcome), RtfToPlainText(block.purpose), RtfToPlainText(block.role)};
}

void CommitBlock(Plan& plan, CVELMBlock& block, bool weekly, Time date, Commit commit, const BlockTexts& edited) {
  if (commit != Commit::OutcomeOnly) {
    for (const std::int32_t id : block.actionIds) {
      CAction* action = plan.actions.FindById(id);
      if (!action || action->done) continue;
      switch (commit) {
        case Commit::SelectedActions:
          if (action->selected) {
            CommitThere(plan, action->schedule, weekly, date);
          } else {
            // An unticked row loses its commitment for this day or week, so the selected flags
            // must match the check boxes before this runs.
            UncommitThere(action->schedule, weekly, date);
          }
          break;
        case Commit::AllActions:
          CommitThere(plan, action->schedule, weekly, date);
          break;
        case Commit::BlueActions:
          // Blue rows are those that ShadeOf marks as scheduled; the same test is used here so
          // that the button and the colour agree.
          if (IsScheduledThere(action->schedule, weekly, date)) CommitThere(plan, action->schedule, weekly, date);
          break;
        case Commit::OutcomeOnly:
          break;
      }
    }
  }
  WriteBack(block.outcome, edited.outcome);
  WriteBack(block.purpose, edited.purpose);
  WriteBack(block.role, edited.role);
  // The block is committed for every button, even when no action was, because a block scheduled
  // onto a page shows there only while it is committed.
  CommitThere(plan, block.schedule, weekly, date);
}

}  // namespace velm::block_scheduler
