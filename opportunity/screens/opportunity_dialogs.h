#pragma once

#include <memory>

#include "framework/record_name_dlg.h"
#include "framework/select_text_dlg.h"
#include "opportunity/assessment_chooser.h"

class CVELMDoc;

// Dialog 266: an assessment's name, "New Assessment" offering "My Assessment
// #n" or "Modify Assessment" with the name it has.
class CAssessmentNameDlg : public CRecordNameDlg {
  Q_OBJECT

 public:
  CAssessmentNameDlg(bool modify, const QString& name, int number, QWidget* parent = nullptr);
};

// Dialog 265 listing every assessment in list order.
class CSelectAssessmentDlg : public CSelectRecordDlg {
  Q_OBJECT

 public:
  explicit CSelectAssessmentDlg(std::vector<std::string> names, QWidget* parent = nullptr);
};

// The assessment chooser's list over the plan's assessments, with its dialogs.
std::unique_ptr<velm::ChooserList> AssessmentChooserList(CVELMDoc& doc);
