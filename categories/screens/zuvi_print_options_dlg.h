#pragma once

#include <QDialog>
#include <optional>

class QRadioButton;

// Dialog 232, "ZUVI Print Options": which columns the ZUVI overview prints,
// the key results (0) or the categories' texts (1), the texts offered for
// the kind printed: owner, vision and purpose for professional and company
// areas (kind 21), description and roles for personal ones (kind 22).
class CZuviPrintOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CZuviPrintOptionsDlg(int printKind, QWidget* parent = nullptr);

  int option() const { return option_; }
  QRadioButton* choice(int id) const;

 private:
  void Choose(int option);

  int option_ = 0;
  QRadioButton* keyResults_;
  QRadioButton* improvementTexts_;
  QRadioButton* fulfillmentTexts_;
};

// Print Screen on a ZUVI screen asks which columns to print: the option
// chosen with OK, nullopt when the dialog is closed otherwise.
class ZuviPrintOptions {
 public:
  virtual ~ZuviPrintOptions() = default;
  virtual std::optional<int> AskPrintOption(int printKind) = 0;
};

class QtZuviPrintOptions : public ZuviPrintOptions {
 public:
  std::optional<int> AskPrintOption(int printKind) override;
};

// The Qt dialog, or what a test installed.
ZuviPrintOptions& ZuviPrintOptionsDialogs();
