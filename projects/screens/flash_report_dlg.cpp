/*
 * Edits one project's flash report in a modal dialog that writes straight into the caller's
 * string. The constructor lays out the controls and loads the text, OnUpdateText copies later
 * edits back, and EditFlashReport runs the dialog and tells whether the text was edited. The
 * string is held by reference, so it must outlive the dialog.
 */
#include "projects/screens/flash_report_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "platform/qt/dialog_owner.h"

CFlashReportDlg::CFlashReportDlg(const std::string& projectName, std::string& text, velm::Time lastUpdated,
                                 QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      text_(text),
      frame_(new QGroupBox(QString::fromStdString(velm::FlashReportTitle(projectName)), this)),
      editor_(new CVELMRichEditCtrl(this)),
      updated_(new QLabel(QString::fromStdString(velm::FlashReportUpdated(lastUpdated)), this)) {
  setWindowTitle(QStringLiteral("Project Flash Report"));
  setFixedSize(DialogUnits(0, 0, 303, 220).size());
  frame_->setObjectName(QStringLiteral("reportFrame"));
  frame_->setGeometry(DialogUnits(7, 7, 289, 170));
  editor_->setObjectName(QStringLiteral("reportText"));
  // The editor is a child of the dialog, not of the frame, so it is placed in dialog coordinates:
  // 15 to 288 across, inside the frame's 7 to 296.
  editor_->setGeometry(DialogUnits(15, 20, 273, 150));
  editor_->SetRichText(QString::fromStdString(text));
  updated_->setObjectName(QStringLiteral("lastUpdated"));
  updated_->setAlignment(Qt::AlignCenter);
  updated_->setGeometry(DialogUnits(7, 181, 289, 10));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  ok->setAutoDefault(false);
  ok->setGeometry(DialogUnits(126, 198, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CFlashReportDlg::accept);
  // Connected once the text is shown, so only typing counts as an edit.
  connect(editor_, &QPlainTextEdit::textChanged, this, &CFlashReportDlg::OnUpdateText);
}

void CFlashReportDlg::OnUpdateText() {
  text_ = editor_->WindowText().toStdString();
  // Stays true even if the user types the old text back.
  edited_ = true;
}

bool QtFlashReportDialog::EditFlashReport(const std::string& projectName, std::string& text,
                                          velm::Time lastUpdated) {
  CFlashReportDlg dialog(projectName, text, lastUpdated);
  // The result of exec() is not needed, since closing leaves the typed text in place.
  dialog.exec();
  return dialog.edited();
}

velm::FlashReportDialog& FlashReportDialogs() {
  return velm::ScreenService<velm::FlashReportDialog, QtFlashReportDialog>();
}
