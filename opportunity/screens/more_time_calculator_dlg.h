#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "opportunity/more_time_calculator.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// Dialog 267 "More Time Calculator": "If I save [hours] hours on [activity]".
// Calculate shows the figures; OK hands back those of the last successful
// Calculate, calculating first when there are none.
class CMoreTimeCalculatorDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CMoreTimeCalculatorDlg(const CAssessment* assessment, QWidget* parent = nullptr);

  void OnSelChangeActivity(int entry);
  void OnCalculate();
  void accept() override;

  const std::optional<velm::opportunity::MoreTimeFigures>& calculated() const { return calculated_; }
  QComboBox* activityBox() const { return activityBox_; }
  QLineEdit* hoursBox() const { return hoursBox_; }
  QPushButton* calculateButton() const { return calculate_; }
  QPushButton* okButton() const { return ok_; }

 private:
  const CAssessment* assessment_;
  std::vector<velm::opportunity::CalculatorActivity> activities_;
  std::optional<velm::opportunity::MoreTimeFigures> calculated_;
  QLineEdit* hoursBox_;
  QComboBox* activityBox_;
  QPushButton* ok_;
  QPushButton* calculate_;
};

class QtMoreTimeCalculatorDialog : public velm::opportunity::MoreTimeCalculatorDialog {
 public:
  std::optional<velm::opportunity::MoreTimeFigures> RunCalculator(const CAssessment& assessment) override;
};

// What the report list opens: the Qt dialog, or what a test installed.
velm::opportunity::MoreTimeCalculatorDialog& MoreTimeCalculatorDialogs();
