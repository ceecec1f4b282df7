#pragma once

#include <QDialog>
#include <string>

#include "projects/flash_report.h"

class CVELMRichEditCtrl;
class QGroupBox;
class QLabel;

// Dialog 227, "Project Flash Report": the report's text, written through to
// the project as it is typed, and when it was last updated. It closes only
// with OK, Escape or the close box, all keeping what was typed.
class CFlashReportDlg : public QDialog {
  Q_OBJECT

 public:
  CFlashReportDlg(const std::string& projectName, std::string& text, velm::Time lastUpdated,
                  QWidget* parent = nullptr);

  bool edited() const { return edited_; }
  CVELMRichEditCtrl* editor() const { return editor_; }
  QGroupBox* frame() const { return frame_; }
  QLabel* updated() const { return updated_; }

 private:
  void OnUpdateText();

  std::string& text_;
  bool edited_ = false;
  QGroupBox* frame_;
  CVELMRichEditCtrl* editor_;
  QLabel* updated_;
};

class QtFlashReportDialog : public velm::FlashReportDialog {
 public:
  bool EditFlashReport(const std::string& projectName, std::string& text, velm::Time lastUpdated) override;
};

// What the projects lists open: the Qt dialog, or what a test installed.
velm::FlashReportDialog& FlashReportDialogs();
