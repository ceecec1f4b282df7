#pragma once

#include "framework/record_name_dlg.h"
#include "framework/select_text_dlg.h"
#include "opportunity/assessment_chooser.h"

// Dialog 266: an assessment's name, "New Assessment" offering "My Assessment
// #n" or "Modify Assessment" with the name it has.
class CAssessmentNameDlg : public CRecordNameDlg {
  Q_OBJECT

 public:
  CAssessmentNameDlg(bool modify, const QString& name, int number, QWidget* parent = nullptr);
};

// Dialog 265 listing every assessment in list order.
class CSelectAssessmentDlg : public CSelectTextDlg {
  Q_OBJECT

 public:
  explicit CSelectAssessmentDlg(const CAssessmentList& assessments, QWidget* parent = nullptr);
  void InitDialog() override;

 private:
  const CAssessmentList& assessments_;
};

class QtAssessmentChooserDialogs : public velm::AssessmentChooserDialogs {
 public:
  std::optional<std::string> AskNewAssessmentName(int number) override;
  std::optional<std::string> AskModifiedName(const std::string& name) override;
  std::optional<int> SelectAssessment(const CAssessmentList& assessments) override;
};

// What the assessment chooser opens: the Qt dialogs, or what a test installed.
velm::AssessmentChooserDialogs& AssessmentChooserDialogs();
