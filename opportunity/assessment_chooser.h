#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/popup_menu.h"
#include "opportunity/assessment.h"
#include "platform/ui.h"

namespace velm {

// The assessment chooser's dialogs: the name dialog, new and modify, and the
// list of all assessments, which gives the chosen position (nullopt on
// Cancel).
class AssessmentChooserDialogs : public AssessmentNamePrompt {
 public:
  virtual std::optional<std::string> AskModifiedName(const std::string& name) = 0;
  virtual std::optional<int> SelectAssessment(const CAssessmentList& assessments) = 0;
};

// The current assessment as an address leaves it (see CurrentRecordOn).
std::int32_t CurrentAssessmentOn(const CAssessmentList& assessments, int group, std::int32_t current);

// The assessment's name, "<No Assesment>" for none or an empty name.
std::string AssessmentChooserCaption(const CAssessmentList& assessments, std::int32_t current);

// The first ten assessments, the current one checked, "&More Assesments..."
// beyond ten, then New, Modify and Delete (greyed while none is current).
PopupMenu BuildAssessmentChooserMenu(const CAssessmentList& assessments, std::int32_t current);

// A command of that menu; gives the assessment current after it.
std::int32_t RunAssessmentChooserCommand(CAssessmentList& assessments, std::int32_t current, int commandId,
                                         AssessmentChooserDialogs& dialogs, Ui& ui);

}  // namespace velm
