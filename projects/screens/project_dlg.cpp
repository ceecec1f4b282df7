/*
 * Runs the modal form for a project's settings: the widgets live here, the values and their rules
 * in form_. DoModal fills the widgets from the preset and then waits for the user. Edits to the
 * weeks and the start date reach the form at once, while the name and the three linked texts are
 * read only in accept. A choice or typing in an upper box refills the boxes below it.
 * QtProjectDialog wraps one such run and returns the form's settings, or nothing when the dialog
 * is not accepted.
 */
#include "projects/screens/project_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "categories/screens/area_type_dlg.h"
#include "core/velm_doc.h"
#include "framework/by_when_dlg.h"
#include "framework/dialog_units.h"
#include "framework/up_down.h"
#include "platform/qt/dialog_owner.h"
#include "platform/qt/sound_effects.h"

namespace {

QComboBox* NamesBox(QWidget* parent, const char* name, const QRect& rect) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);
  // A typed name stays in the edit line, where accept reads it, and does not become a list entry
  // on Enter.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setGeometry(rect);
  return box;
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(rect);
  return label;
}

void GroupBox(QWidget* parent, const QString& title, const QRect& rect) {
  auto* box = new QGroupBox(title, parent);
  box->setGeometry(rect);
  // A later sibling is stacked on top, so without this the frame would cover the fields made
  // before it, such as name_.
  box->lower();
}

// A list box shows the names of the one above it; one disabled holds nothing,
// since its text would still count on OK where it cannot be cleared.
void ShowChoices(QComboBox& box, const velm::ProjectForm::Choices& choices) {
  box.clear();
  for (const std::string& name : choices.names) box.addItem(QString::fromStdString(name));
  // The first item added to an empty box becomes current by itself, so the choice and its text are
  // cleared again.
  box.setCurrentIndex(-1);
  box.clearEditText();
  box.setEnabled(choices.enabled);
}

// The first entry beginning with the text, as a list box selects a string.
void SelectString(QComboBox& box, const std::string& text) {
  // Without the case-sensitive flag the match ignores case, and the first hit wins: "Health"
  // selects "Healthy Living" if that comes before "Health". No match leaves the box as it was.
  const int found = box.findText(QString::fromStdString(text), Qt::MatchStartsWith);
  if (found >= 0) box.setCurrentIndex(found);
}

std::string Text(const QComboBox& box) { return box.currentText().toStdString(); }

}  // namespace

CProjectDlg::CProjectDlg(CVELMDoc& doc, const velm::ProjectSettings& preset, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      form_(doc.GetAreaList(), doc.GetAreaLinks(), preset),
      name_(new QLineEdit(this)),
      area_(NamesBox(this, "areaBox", DialogUnits(15, 62, 205, 13))),
      category_(NamesBox(this, "categoryBox", DialogUnits(15, 88, 205, 13))),
      mustOutcome_(NamesBox(this, "mustOutcomeBox", DialogUnits(15, 114, 205, 13))),
      weeks_(new QLineEdit(this)),
      weeksSpin_(new CUpDown(this)),
      start_(new QPushButton(this)) {
  setFixedSize(DialogUnits(0, 0, 235, 222).size());
  GroupBox(this, QStringLiteral("Name of Project"), DialogUnits(7, 4, 221, 32));
  name_->setObjectName(QStringLiteral("nameEdit"));
  name_->setGeometry(DialogUnits(15, 16, 205, 13));
  GroupBox(this, QStringLiteral("ZUVI!"), DialogUnits(7, 40, 221, 94));
  Label(this, QStringLiteral("Area of Management"), DialogUnits(15, 52, 205, 9));
  Label(this, QStringLiteral("Master Category of Improvement \\ Fulfillment"), DialogUnits(15, 78, 205, 9));
  Label(this, QStringLiteral("Must Outcome"), DialogUnits(15, 104, 205, 9));
  GroupBox(this, QStringLiteral("Duration"), DialogUnits(7, 138, 221, 62));
  weeks_->setObjectName(QStringLiteral("weeksEdit"));
  weeks_->setGeometry(DialogUnits(15, 151, 28, 13));
  // The empty text passes too, so the field can be cleared while typing; the form then gets an
  // empty string.
  weeks_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), weeks_));
  weeks_->installEventFilter(this);
  weeksSpin_->setGeometry(DialogUnits(43, 150, 11, 15));
  // Up to the date button: the template's width cuts the text in a wider font.
  Label(this, QStringLiteral("weeks from today"), DialogUnits(59, 153, 89, 9));
  start_->setObjectName(QStringLiteral("startButton"));
  start_->setGeometry(DialogUnits(150, 150, 70, 14));
  auto* note = Label(this,
                     QStringLiteral("Note: If you need additional time for this project, return here by selecting "
                                    "\"Modify\" from the project menu and increase the duration."),
                     DialogUnits(15, 168, 205, 28));
  note->setWordWrap(true);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(60, 204, 50, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setGeometry(DialogUnits(125, 204, 50, 14));

  connect(ok, &QPushButton::clicked, this, &CProjectDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CProjectDlg::reject);
  // textEdited comes only from the user's typing, so the setText calls in the weeks handlers do
  // not call back into OnUpdateWeeks.
  connect(weeks_, &QLineEdit::textEdited, this, &CProjectDlg::OnUpdateWeeks);
  connect(weeksSpin_, &CUpDown::deltaPos, this, &CProjectDlg::OnDeltaPosWeeks);
  connect(start_, &QPushButton::clicked, this, &CProjectDlg::OnStartDate);
  // activated also comes only from the user, so selecting an entry from code refills nothing.
  connect(area_, &QComboBox::activated, this, [this](int index) {
    area_->setEditText(area_->itemText(index));
    FillCategories(area_->itemText(index));
  });
  // Each keystroke refills the lists below, which clears a category or must outcome already
  // entered there.
  connect(area_->lineEdit(), &QLineEdit::textEdited, this, &CProjectDlg::FillCategories);
  connect(category_, &QComboBox::activated, this, [this](int index) {
    category_->setEditText(category_->itemText(index));
    FillMustOutcomes(category_->itemText(index));
  });
  connect(category_->lineEdit(), &QLineEdit::textEdited, this, &CProjectDlg::FillMustOutcomes);
}

int CProjectDlg::DoModal() {
  // Must come before exec, or the dialog would open with blank fields.
  InitDialog();
  return exec();
}

void CProjectDlg::InitDialog() {
  const velm::ProjectSettings& preset = form_.settings();
  setWindowTitle(preset.newProject ? QStringLiteral("New Project") : QStringLiteral("Modify Project"));
  name_->setText(QString::fromStdString(preset.name));
  // Typed at once, a name replaces the one offered.
  name_->selectAll();
  name_->setFocus(Qt::OtherFocusReason);
  weeks_->setText(QString::number(preset.weeks));
  start_->setText(QString::fromStdString(form_.StartText()));
  ShowChoices(*area_, {true, form_.AreaNames()});
  const velm::ProjectForm::LinkNames names = form_.PresetNames();
  // The links are set from the top down, because filling a list clears the boxes below it. The
  // first empty name ends the walk.
  if (names.area.empty()) return;
  SelectString(*area_, names.area);
  // Selecting from code sends no activated signal, so the fill is called by hand, with the full
  // entry now shown and not the preset's text.
  FillCategories(area_->currentText());
  if (names.category.empty()) return;
  SelectString(*category_, names.category);
  FillMustOutcomes(category_->currentText());
  if (!names.mustOutcome.empty()) SelectString(*mustOutcome_, names.mustOutcome);
}

void CProjectDlg::FillCategories(const QString& areaText) {
  ShowChoices(*category_, form_.CategoriesOf(areaText.toStdString()));
  // The category box has just been cleared, so this passes an empty text and the must outcomes of
  // the former area go as well.
  FillMustOutcomes(category_->currentText());
}

void CProjectDlg::FillMustOutcomes(const QString& categoryText) {
  ShowChoices(*mustOutcome_, form_.MustOutcomesOf(categoryText.toStdString()));
}

void CProjectDlg::OnUpdateWeeks() {
  // The form may answer with a text to show in place of the typed one. Without an answer the field
  // is not touched, which keeps the cursor in its place.
  if (const auto shown = form_.TypeWeeks(weeks_->text().toStdString())) weeks_->setText(QString::fromStdString(*shown));
}

void CProjectDlg::OnDeltaPosWeeks(int delta) {
  // A step the form turns down leaves the field unchanged and only beeps.
  if (!form_.StepWeeks(delta)) {
    velm::ScreenSounds().Play(velm::SoundEffects::kInformationBeep);
    return;
  }
  weeks_->setText(QString::number(form_.settings().weeks));
}

void CProjectDlg::OnStartDate() {
  // When no date is chosen, the form and the button keep the old one.
  if (const auto chosen = ByWhenDialogs().AskStart(form_.settings().start)) {
    form_.SetStart(*chosen);
    start_->setText(QString::fromStdString(form_.StartText()));
  }
}

// The arrow keys in the weeks field work the up-down beside it.
bool CProjectDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == weeks_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      // Up sends -1 and Down 1; these signs must agree with those of the up-down, which calls the
      // same slot. Returning true keeps the key from the line edit.
      OnDeltaPosWeeks(key == Qt::Key_Up ? -1 : 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CProjectDlg::accept() {
  // The form checks and resolves all the entries together. A refusal is the message to show, and
  // the dialog stays open with the entries in place; only the base call below closes it as
  // accepted.
  const auto refusal = form_.Accept(name_->text().toStdString(), Text(*area_), Text(*category_),
                                    Text(*mustOutcome_), AreaKindDialogs());
  if (refusal) {
    velm::ScreenUi().Message(*refusal);
    return;
  }
  QDialog::accept();
}

std::optional<velm::ProjectSettings> QtProjectDialog::AskProject(const velm::ProjectSettings& preset) {
  CProjectDlg dialog(doc_, preset);
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  // The settings are copied into the result before the local dialog, which owns them, is
  // destroyed.
  return dialog.settings();
}
