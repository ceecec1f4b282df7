/*
 * Asks for an event's start, end and description in a modal dialog. AskEvent copies a preset into
 * the dialog's members, and DoModal turns the times into hour, minute and AM/PM fields. Typing and
 * spinning change those fields, and the edits display them; accept rebuilds the times from the
 * fields, has them checked against the day and writes the members back, from which AskEvent makes
 * its result.
 */
#include "planners/screens/schedule_event_dlg.h"

#include <QEvent>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/text_prefix.h"
#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "framework/up_down.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "platform/qt/dialog_owner.h"
#include "resources/string_table.h"

namespace {

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The validator admits numbers up to 999, so one out of range can be typed and is then clamped by
// the edit handlers.
QLineEdit* NumberEdit(QWidget* parent, int id, const QRect& rect) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("edit%1").arg(id));
  edit->setValidator(new QIntValidator(0, 999, edit));
  edit->setGeometry(rect);
  return edit;
}

CUpDown* SpinBeside(QWidget* parent, int id, const QLineEdit& edit) {
  auto* spin = new CUpDown(parent);
  spin->setObjectName(QStringLiteral("spin%1").arg(id));
  const QRect at = edit.geometry();
  // QRect::right() is the last column inside the rectangle, so + 1 puts the spin flush against the
  // edit; the edit needs its geometry first.
  spin->setGeometry(at.right() + 1, at.top(), 16, at.height());
  return spin;
}

}  // namespace

CScheduleEventDlg::CScheduleEventDlg(QWidget* parent)
    : QDialog(velm::DialogParent(parent)), description_(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("Schedule an Event"));
  setFixedSize(DialogUnits(0, 0, 293, 137).size());
  BuildTimeGroup(kStart, QStringLiteral("Starting at"), 7, {1050, 1065, 1060, 1054, 1063, 1057});
  BuildTimeGroup(kEnd, QStringLiteral("Ending at"), 123, {1070, 1066, 1080, 1067, 1081, 1069});
  auto* box = new QGroupBox(QStringLiteral("Description"), this);
  box->setGeometry(DialogUnits(7, 40, 226, 90));
  // description_ was made before this box, in the initializer list, so the box would otherwise lie
  // on top of it.
  box->lower();
  description_->setObjectName(QStringLiteral("edit1105"));
  description_->setGeometry(DialogUnits(13, 52, 214, 72));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(240, 7, 46, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setGeometry(DialogUnits(240, 24, 46, 14));
  connect(ok, &QPushButton::clicked, this, &CScheduleEventDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CScheduleEventDlg::reject);
}

// ids: hour edit and spin, minute edit and spin, AM/PM edit and spin.
void CScheduleEventDlg::BuildTimeGroup(Field field, const QString& title, int left, std::array<int, 6> ids) {
  auto* box = new QGroupBox(title, this);
  box->setGeometry(DialogUnits(left, 3, 110, 33));
  box->lower();
  TimeControls& controls = times_[field];
  controls.hour = NumberEdit(this, ids[0], DialogUnits(left + 6, 16, 18, 13));
  controls.hourSpin = SpinBeside(this, ids[1], *controls.hour);
  controls.minute = NumberEdit(this, ids[2], DialogUnits(left + 40, 16, 18, 13));
  controls.minuteSpin = SpinBeside(this, ids[3], *controls.minute);
  controls.amPm = NumberEdit(this, ids[4], DialogUnits(left + 74, 16, 18, 13));
  // NumberEdit's number check does not suit AM and PM; being read-only, this field changes through
  // its spin.
  controls.amPm->setValidator(nullptr);
  controls.amPm->setReadOnly(true);
  controls.amPmSpin = SpinBeside(this, ids[5], *controls.amPm);
  controls.minute->installEventFilter(this);
  // textEdited comes from typing, not from setText, so the handlers can correct the text without
  // calling themselves.
  connect(controls.hour, &QLineEdit::textEdited, this, [this, field] { OnHourEdited(field); });
  connect(controls.minute, &QLineEdit::textEdited, this, [this, field] { OnMinuteEdited(field); });
  // The up-down reports the up arrow as -1.
  connect(controls.hourSpin, &CUpDown::deltaPos, this, [this, field](int delta) {
    // A press of the up arrow thus passes +1 to SpinHour.
    times_[field].fields.hour = velm::event_times::SpinHour(times_[field].fields.hour, -delta);
    ShowFields(field);
  });
  connect(controls.minuteSpin, &CUpDown::deltaPos, this, [this, field](int delta) {
    times_[field].fields.minute = velm::event_times::SpinMinute(times_[field].fields.minute, -delta);
    ShowFields(field);
  });
  // Two states need no direction: either arrow flips them.
  connect(controls.amPmSpin, &CUpDown::deltaPos, this, [this, field](int) {
    times_[field].fields.pm = !times_[field].fields.pm;
    ShowFields(field);
  });
}

// startTime, endTime, description, day and edited must be set before the call, as InitDialog and
// accept read them.
int CScheduleEventDlg::DoModal() {
  InitDialog();
  return exec();
}

void CScheduleEventDlg::InitDialog() {
  times_[kStart].fields = velm::event_times::ToFields(startTime);
  times_[kEnd].fields = velm::event_times::ToFields(endTime);
  ShowFields(kStart);
  ShowFields(kEnd);
  description_->setPlainText(ToEditorText(description));
}

void CScheduleEventDlg::ShowFields(Field field) {
  const TimeControls& controls = times_[field];
  controls.hour->setText(QString::number(controls.fields.hour));
  controls.minute->setText(TwoDigits(controls.fields.minute));
  controls.amPm->setText(controls.fields.pm ? QStringLiteral("PM") : QStringLiteral("AM"));
}

void CScheduleEventDlg::OnHourEdited(Field field) {
  TimeControls& controls = times_[field];
  const int typed = controls.hour->text().toInt();
  controls.fields.hour = velm::event_times::ClampHour(typed);
  // Rewritten only when clamping changed the number, so that the cursor is not disturbed in normal
  // typing. Empty text reads as 0 and is clamped like any number.
  if (controls.fields.hour != typed) controls.hour->setText(QString::number(controls.fields.hour));
}

void CScheduleEventDlg::OnMinuteEdited(Field field) {
  TimeControls& controls = times_[field];
  const int typed = controls.minute->text().toInt();
  controls.fields.minute = velm::event_times::ClampMinute(typed);
  // Numbers are compared, not text: a typed 5 that ClampMinute keeps stays 5 until the focus
  // leaves, then becomes 05.
  if (controls.fields.minute != typed) controls.minute->setText(TwoDigits(controls.fields.minute));
}

// A minute field shows two digits again when the focus leaves it.
bool CScheduleEventDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (const Field field : {kStart, kEnd}) {
      if (watched == times_[field].minute) times_[field].minute->setText(TwoDigits(times_[field].fields.minute));
    }
  }
  // The event is passed on, so the edit still handles its own loss of focus.
  return QDialog::eventFilter(watched, event);
}

void CScheduleEventDlg::accept() {
  const velm::Time start = velm::event_times::FromFields(times_[kStart].fields);
  const velm::Time end = velm::event_times::FromFields(times_[kEnd].fields);
  const std::string typed = ToModelText(description_->toPlainText()).toStdString();
  // Trimmed before the check, so the text checked is also the text stored.
  const std::string text(velm::TrimmedWhiteSpace(typed));
  switch (velm::event_times::Check(day, edited, start, end, text)) {
    case velm::event_times::Verdict::Invalid:
      velm::ScreenUi().Message(std::string(velm::strings::Load(1)), {}, velm::MessageButtons::Ok);
      // The dialog stays open with the fields as typed, and the members keep their old values.
      return;
    case velm::event_times::Verdict::Overlaps:
      if (velm::ScreenUi().Message(std::string(velm::strings::Load(23)), {}, velm::MessageButtons::OkCancel) !=
          velm::Answer::Ok) {
        // Any answer but OK returns to the dialog for another try.
        return;
      }
      break;
    case velm::event_times::Verdict::Accept:
      break;
  }
  startTime = start;
  endTime = end;
  description = QString::fromStdString(text);
  QDialog::accept();
}

std::optional<CDayEvent> QtScheduleEventDialog::AskEvent(const CDayEvent& preset, const CDayPlan& day,
                                                         const CDayEvent* edited) {
  CScheduleEventDlg dialog;
  dialog.startTime = preset.start;
  dialog.endTime = preset.end;
  dialog.description = QString::fromStdString(preset.text);
  // Borrowed pointers are enough, since the dialog is gone before AskEvent returns.
  dialog.day = &day;
  dialog.edited = edited;
  // Cancel gives no event, and preset itself stays unchanged.
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return CDayEvent{dialog.startTime, dialog.endTime, dialog.description.toStdString()};
}

// Callers see the interface alone; QtScheduleEventDialog is named here as the class behind it.
velm::ScheduleEventDialog& ScheduleEventDialogs() {
  return velm::ScreenService<velm::ScheduleEventDialog, QtScheduleEventDialog>();
}
