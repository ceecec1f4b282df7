#pragma once

#include <QDialog>

#include "categories/leverage_master.h"

class QLineEdit;

// Dialog 260, "Leverage Search": up to six leverage initials.
class CLeverageSearchDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxInitials = 6;

  explicit CLeverageSearchDlg(QWidget* parent = nullptr);
  QString initials() const;
  QLineEdit* edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

class QtLeverageSearchDialog : public velm::LeverageSearchDialog {
 public:
  std::optional<std::string> AskInitials() override;
};

// What New Search opens: the Qt dialog, or what a test installed.
velm::LeverageSearchDialog& LeverageSearchDialogs();
