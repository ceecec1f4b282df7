#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/day_plan.h"
#include "planners/event_times.h"

class CUpDown;
class QLineEdit;
class QPlainTextEdit;

// Dialog 203, "Schedule an Event": start and end on the 12-hour clock, each
// field with a wrapping spin, and the description. The caller presets the
// times, description, day and edited event, runs DoModal and reads them back
// after OK.
class CScheduleEventDlg : public QDialog {
  Q_OBJECT

 public:
  enum Field { kStart = 0, kEnd = 1 };

  explicit CScheduleEventDlg(QWidget* parent = nullptr);

  int DoModal();
  void InitDialog();
  void accept() override;

  velm::Time startTime = 0;
  velm::Time endTime = 0;
  QString description;
  const CDayPlan* day = nullptr;
  const CDayEvent* edited = nullptr;

  QLineEdit* hourEdit(Field field) const { return times_[field].hour; }
  QLineEdit* minuteEdit(Field field) const { return times_[field].minute; }
  QLineEdit* amPmEdit(Field field) const { return times_[field].amPm; }
  CUpDown* hourSpin(Field field) const { return times_[field].hourSpin; }
  CUpDown* minuteSpin(Field field) const { return times_[field].minuteSpin; }
  CUpDown* amPmSpin(Field field) const { return times_[field].amPmSpin; }
  QPlainTextEdit* descriptionEdit() const { return description_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TimeControls {
    QLineEdit* hour = nullptr;
    QLineEdit* minute = nullptr;
    QLineEdit* amPm = nullptr;
    CUpDown* hourSpin = nullptr;
    CUpDown* minuteSpin = nullptr;
    CUpDown* amPmSpin = nullptr;
    velm::event_times::ClockFields fields;
  };

  void BuildTimeGroup(Field field, const QString& title, int left, std::array<int, 6> ids);
  void ShowFields(Field field);
  void OnHourEdited(Field field);
  void OnMinuteEdited(Field field);

  std::array<TimeControls, 2> times_;
  QPlainTextEdit* description_;
};

// The Qt form of the dialog for the model and the screens.
class QtScheduleEventDialog : public velm::ScheduleEventDialog {
 public:
  std::optional<CDayEvent> AskEvent(const CDayEvent& preset, const CDayPlan& day, const CDayEvent* edited) override;
};

// What screens open for an event: the Qt dialog, or what a test installed.
velm::ScheduleEventDialog& ScheduleEventDialogs();
