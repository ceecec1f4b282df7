#pragma once

#include <QDialog>
#include <optional>

#include "core/planner_dialogs.h"

class QPlainTextEdit;

// Dialog 229 "Outcome": an outcome's full text and its nick name, titled
// "Option" when mode says so. The caller presets both texts, runs DoModal
// and reads both back after OK.
class COutcomeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit COutcomeDlg(QWidget* parent = nullptr);

  int DoModal();
  void InitDialog();
  void accept() override;

  QString fullText;
  QString nickName;
  QString mode;

  QPlainTextEdit* fullTextEdit() const { return fullTextEdit_; }
  QPlainTextEdit* nickNameEdit() const { return nickNameEdit_; }

 private:
  QPlainTextEdit* fullTextEdit_;
  QPlainTextEdit* nickNameEdit_;
};

// The Qt form of the dialog for the model and the screens.
class QtOutcomeDialog : public velm::OutcomeDialog {
 public:
  std::optional<velm::OutcomeTexts> EditOutcome(const velm::OutcomeTexts& preset,
                                                velm::OutcomeDialogTitle title) override;
};

// What screens open to edit an outcome: the Qt dialog, or what a test installed.
velm::OutcomeDialog& OutcomeDialogs();
