/*
 * Gives the generic name and selection dialogs their assessment wording, and binds both dialog
 * types to the document's assessment list in the one chooser list that AssessmentChooserList
 * returns.
 */
#include "opportunity/screens/opportunity_dialogs.h"

#include "core/velm_doc.h"

namespace {
constexpr int kNameMissingMessage = 61447;
}  // namespace

// The number fills %1, so 3 offers "My Assessment #3".
CAssessmentNameDlg::CAssessmentNameDlg(bool modify, const QString& name, int number, QWidget* parent)
    : CRecordNameDlg({"New Assessment", "Modify Assessment", "My Assessment #%1", kNameMissingMessage}, modify, name,
                     number, parent) {}

CSelectAssessmentDlg::CSelectAssessmentDlg(std::vector<std::string> names, QWidget* parent)
    : CSelectRecordDlg(QStringLiteral("Select an Assessment"), std::move(names), parent) {}

std::unique_ptr<velm::ChooserList> AssessmentChooserList(CVELMDoc& doc) {
  return std::make_unique<QtNamedChooserList<CAssessment, CAssessmentNameDlg, CSelectAssessmentDlg>>(
      doc.GetAssessmentList(), velm::AssessmentChooserTexts());
}
