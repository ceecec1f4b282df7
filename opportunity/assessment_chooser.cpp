/*
 * Supplies the shared record chooser with the assessment wording, the command behind each menu
 * entry and the question asked before a deletion. The texts are built on the first call and shared
 * by later ones.
 */
#include "opportunity/assessment_chooser.h"

#include "core/command_ids.h"

namespace velm {

const RecordChooserTexts& AssessmentChooserTexts() {
  static const RecordChooserTexts texts{
      {"<No Assesments>", "&More Assesments...", command::kMoreAssessments, "New Assesment...", command::kNewAssessment,
       "Modify Assesment...", command::kModifyAssessment, "Delete Assesment", command::kDeleteAssessment},
      command::kFirstListedAssessment,
      "<No Assesment>",
      false,
      "Are You Sure You Want to Delete this Assessment?"};
  return texts;
}

}  // namespace velm
