/*
 * Runs a small dialog that takes a number of hours and an activity, and shows what the calculation
 * makes of them. The activity can be picked from the assessment's list or typed freely; a pick is
 * rewritten into the text that the calculation reads. Calculating stores the resulting figures and
 * shows a message, and the dialog closes with OK only once figures are stored. The caller then
 * gets a copy of them, or nothing after a cancel.
 */
#include "opportunity/screens/more_time_calculator_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

namespace op = velm::opportunity;

namespace {

// The dialog is the button's parent and so deletes it.
QPushButton* Button(const char* caption, const char* name, QRect place, QDialog* dialog) {
  auto* button = new QPushButton(QString::fromLatin1(caption), dialog);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

// A text of the sentence, widened where this font needs more room than the template's.
void Label(const char* text, QRect place, QDialog* dialog) {
  auto* label = new QLabel(QString::fromLatin1(text), dialog);
  place.setWidth(std::max(place.width(), label->sizeHint().width()));
  label->setGeometry(place);
}

}  // namespace

CMoreTimeCalculatorDlg::CMoreTimeCalculatorDlg(const CAssessment* assessment, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      assessment_(assessment),
      hoursBox_(new QLineEdit(this)),
      activityBox_(new QComboBox(this)),
      ok_(Button("OK", "calculatorOk", DialogUnits(225, 38, 50, 14), this)),
      calculate_(Button("Calculate", "calculate", DialogUnits(225, 18, 50, 14), this)) {
  setWindowTitle(QStringLiteral("More Time Calculator"));
  setFixedSize(DialogUnits(0, 0, 288, 98).size());
  auto* group = new QGroupBox(QStringLiteral("Where are your opportunities for more time?"), this);
  group->setGeometry(DialogUnits(7, 14, 199, 57));
  // The input boxes were created before the group box, which would otherwise be stacked on top of
  // them.
  group->lower();
  Label("If I save ", DialogUnits(19, 28, 31, 10), this);
  Label("hours on", DialogUnits(104, 28, 31, 10), this);
  hoursBox_->setObjectName(QStringLiteral("edit1083"));
  hoursBox_->setGeometry(DialogUnits(57, 26, 36, 14));
  activityBox_->setObjectName(QStringLiteral("combo1088"));
  activityBox_->setEditable(true);
  // Typed text must not become a list entry: entry numbers are used as indexes into `activities_`,
  // which is filled once.
  activityBox_->setInsertPolicy(QComboBox::NoInsert);
  activityBox_->setGeometry(DialogUnits(17, 44, 172, 14));
  auto* cancel = Button("Cancel", "calculatorCancel", DialogUnits(225, 58, 50, 14), this);
  ok_->setDefault(true);
  // The tab order visits Calculate last, although it stands above OK and Cancel.
  setTabOrder(hoursBox_, activityBox_);
  setTabOrder(activityBox_, ok_);
  setTabOrder(ok_, cancel);
  setTabOrder(cancel, calculate_);
  // Without an assessment the list stays empty, but an activity can still be typed.
  if (assessment_) activities_ = op::CalculatorActivities(*assessment_);
  for (const op::CalculatorActivity& entry : activities_) activityBox_->addItem(QString::fromStdString(entry.text));
  // Filling an empty combo box selects its first entry, so the selection and the text are cleared.
  // This happens before the signal is connected, so OnSelChangeActivity does not run for it.
  activityBox_->setCurrentIndex(-1);
  activityBox_->clearEditText();
  connect(activityBox_, &QComboBox::currentIndexChanged, this, &CMoreTimeCalculatorDlg::OnSelChangeActivity);
  connect(calculate_, &QPushButton::clicked, this, &CMoreTimeCalculatorDlg::OnCalculate);
  connect(ok_, &QPushButton::clicked, this, &CMoreTimeCalculatorDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CMoreTimeCalculatorDlg::reject);
}

// Replaces the entry's list text in the edit field with the text ChosenActivity gives for it. An
// index of -1, meaning no selection, is ignored.
void CMoreTimeCalculatorDlg::OnSelChangeActivity(int entry) {
  if (!assessment_ || entry < 0 || entry >= static_cast<int>(activities_.size())) return;
  activityBox_->setEditText(QString::fromStdString(op::ChosenActivity(*assessment_, activities_[entry])));
}

// Reads both fields as they stand now. The new figures replace the stored ones, and the message is
// shown whatever the outcome.
void CMoreTimeCalculatorDlg::OnCalculate() {
  const op::MoreTimeCalculation calculation =
      op::CalculateMoreTime(activityBox_->currentText().toStdString(), hoursBox_->text().toStdString());
  calculated_ = calculation.figures;
  velm::ScreenUi().Message(calculation.message);
}

// With no figures stored, OK acts as Calculate and leaves the dialog open, so the user sees the
// message first; a further OK closes it if that produced figures.
void CMoreTimeCalculatorDlg::accept() {
  if (!calculated_) {
    OnCalculate();
    return;
  }
  QDialog::accept();
}

// The result is returned by value, since the dialog and its figures end with this function.
std::optional<op::MoreTimeFigures> QtMoreTimeCalculatorDialog::RunCalculator(const CAssessment& assessment) {
  CMoreTimeCalculatorDlg dialog(&assessment);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.calculated();
}

op::MoreTimeCalculatorDialog& MoreTimeCalculatorDialogs() {
  return velm::ScreenService<op::MoreTimeCalculatorDialog, QtMoreTimeCalculatorDialog>();
}
