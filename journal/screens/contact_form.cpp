#include "journal/screens/contact_form.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/velm_doc.h"
#include "framework/by_when_dlg.h"
#include "framework/screen_context.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "journal/plan_commitments.h"

namespace {

// The dialog font of the form, made for its fixed layout.
constexpr int kFontPixels = 11;

struct Field {
  ContactText text;
  const char* label;
  QRect labelRect;
  QRect editRect;
  bool multiLine;
};

QRect Box(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// In tab order, as the form shows them.
const Field kFields[] = {
    {ContactText::LastName, "Last Name", Box(10, 10, 100, 23), Box(10, 23, 100, 43), false},
    {ContactText::FirstName, "First Name", Box(110, 10, 200, 23), Box(110, 23, 200, 43), false},
    {ContactText::Key, "Key", Box(210, 10, 255, 23), Box(210, 23, 255, 43), false},
    {ContactText::OfficePhone, "Office Phone", Box(265, 10, 355, 23), Box(265, 23, 355, 43), false},
    {ContactText::Address, "Address", Box(10, 53, 155, 66), Box(10, 66, 155, 129), true},
    {ContactText::Secretary, "Sec. / Asst.", Box(165, 53, 255, 66), Box(165, 66, 255, 86), false},
    {ContactText::HomePhone, "Home Phone", Box(265, 53, 355, 66), Box(265, 66, 355, 86), false},
    {ContactText::Spouse, "Spouse", Box(165, 96, 255, 109), Box(165, 109, 255, 129), false},
    {ContactText::Fax, "Fax", Box(265, 96, 355, 109), Box(265, 109, 355, 129), false},
    {ContactText::Info, "Info", Box(10, 139, 155, 152), Box(10, 152, 155, 215), true},
    {ContactText::Children, "Children", Box(165, 139, 255, 152), Box(165, 152, 255, 172), false},
    {ContactText::MobilePhone, "Mobile Phone", Box(265, 139, 355, 152), Box(265, 152, 355, 172), false},
    {ContactText::Birthday, "Birthday", Box(165, 182, 255, 195), Box(165, 195, 255, 215), false},
    {ContactText::Email, "E-Mail", Box(265, 182, 355, 195), Box(265, 195, 355, 215), false},
};

// The address and the info keep their lines as the plan file does, in
// CR LF, so a text left as it was goes back unchanged.
QString TextOf(const QWidget* field) {
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
  return ToModelText(static_cast<const QPlainTextEdit*>(field)->toPlainText());
}

void Show(QWidget* field, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->setText(shown);
  } else if (auto* edit = static_cast<QPlainTextEdit*>(field); edit->toPlainText() != ToEditorText(shown)) {
    edit->setPlainText(ToEditorText(shown));
  }
}

}  // namespace

CContactForm::CContactForm(ScreenContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("contactForm"));
  QFont font = this->font();
  font.setPixelSize(kFontPixels);
  setFont(font);
  for (const Field& place : kFields) {
    auto* label = new QLabel(QString::fromLatin1(place.label), this);
    label->setGeometry(place.labelRect);
    QWidget* edit = nullptr;
    if (place.multiLine) {
      auto* lines = new QPlainTextEdit(this);
      lines->setTabChangesFocus(true);
      lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      edit = lines;
    } else {
      edit = new QLineEdit(this);
    }
    edit->setGeometry(place.editRect);
    edit->setObjectName(QStringLiteral("contactField%1").arg(static_cast<int>(place.text) + 1));
    edit->installEventFilter(this);
    fields_[static_cast<std::size_t>(place.text)] = edit;
  }
}

void CContactForm::SetView(int group, int screen) {
  if (group == group::kCommunication && screen == screen::kAToZ) field(ContactText::LastName)->setFocus();
}

void CContactForm::Refresh() {
  const CContact* contact = context_.Document().GetContactList().GetCurrent(false);
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    Show(fields_[k], contact ? contact->Text(static_cast<ContactText>(k)) : std::string());
  }
  showsPlan_ = true;
}

void CContactForm::CommitFocusedField() {
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    if (fields_[k]->hasFocus()) OnKillFocusField(k);
  }
}

void CContactForm::Forget() {
  showsPlan_ = false;
  for (QWidget* field : fields_) Show(field, {});
}

bool CContactForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      if (fields_[k] == watched) OnKillFocusField(k);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CContactForm::OnKillFocusField(std::size_t k) {
  if (!showsPlan_) return;
  CContactList& contacts = context_.Document().GetContactList();
  const std::string text = TextOf(fields_[k]).toStdString();
  CContact* contact = contacts.GetCurrent(!text.empty());
  if (!contact) return;
  contact->Text(static_cast<ContactText>(k)) = text;
  PlanCommitments planner(&context_.Document().plan(), ByWhenDialogs());
  emit contactChanged(contacts.CloseCurrent(planner) == CContactList::AfterEdit::Deleted);
}
