#include "opportunity/assessment_chooser.h"

#include "core/command_ids.h"
#include "core/record_chooser_menu.h"
#include "core/screen_ids.h"

namespace velm {
namespace {

std::int32_t IdAt(const CAssessmentList& assessments, int position, std::int32_t otherwise) {
  const CAssessment* assessment = assessments.GetAt(position);
  return assessment ? assessment->id : otherwise;
}

}  // namespace

std::int32_t CurrentAssessmentOn(const CAssessmentList& assessments, int group, std::int32_t current) {
  return CurrentRecordOn(assessments, group, group::kOpportunity, current);
}

std::string AssessmentChooserCaption(const CAssessmentList& assessments, std::int32_t current) {
  return ChooserCaption(assessments.GetNameById(current), "<No Assesment>");
}

PopupMenu BuildAssessmentChooserMenu(const CAssessmentList& assessments, std::int32_t current) {
  std::vector<RecordChooserEntry> records;
  for (int i = 0; i < assessments.GetCount(); ++i) {
    const CAssessment* assessment = assessments.GetAt(i);
    records.push_back({assessment->name, command::kFirstListedAssessment + i, assessment->id == current});
  }
  RecordChooserCommands commands;
  commands.noneText = "<No Assesments>";
  commands.fullListText = "&More Assesments...";
  commands.fullListId = command::kMoreAssessments;
  commands.newText = "New Assesment...";
  commands.newId = command::kNewAssessment;
  commands.modifyText = "Modify Assesment...";
  commands.modifyId = command::kModifyAssessment;
  commands.deleteText = "Delete Assesment";
  commands.deleteId = command::kDeleteAssessment;
  return BuildRecordChooserMenu(records, commands);
}

std::int32_t RunAssessmentChooserCommand(CAssessmentList& assessments, std::int32_t current, int commandId,
                                         AssessmentChooserDialogs& dialogs, Ui& ui) {
  CAssessment* shown = assessments.FindById(current);
  switch (commandId) {
    case command::kMoreAssessments: {
      const std::optional<int> chosen = dialogs.SelectAssessment(assessments);
      return chosen ? IdAt(assessments, *chosen, current) : current;
    }
    case command::kNewAssessment: {
      const CAssessment* made = assessments.NewAssessment(&dialogs);
      return made ? made->id : current;
    }
    case command::kModifyAssessment:
      if (shown) {
        if (const std::optional<std::string> name = dialogs.AskModifiedName(shown->name)) shown->name = *name;
      }
      return current;
    case command::kDeleteAssessment:
      if (!shown || ui.Message("Are You Sure You Want to Delete this Assessment?", {}, MessageButtons::YesNo) !=
                        Answer::Yes) {
        return current;
      }
      assessments.DeleteById(current);
      return IdAt(assessments, 0, -1);
    default:
      if (commandId >= command::kFirstListedAssessment &&
          commandId < command::kMoreAssessments) {
        return IdAt(assessments, commandId - command::kFirstListedAssessment, current);
      }
      return current;
  }
}

}  // namespace velm
