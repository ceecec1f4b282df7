#include "journal/screens/communication_bars.h"

#include <QComboBox>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "journal/screens/journal_pictures.h"

namespace {

constexpr int kBannerPicture = 361;
constexpr int kContactBoxId = 1234;
const QRect kContactBoxRect(55, 26, 279 - 55, 279 - 26);

// The pictures are registered before the bases load them.
std::vector<CPlannerToolbar::Step> Pages() {
  RegisterCommunicationPictures();
  return {{command::kAToZPage, screen::kAToZ, 380, 383, "A..Z", QRect(0, 1, 58, 32)},
          {command::kCommunicationLogPage, screen::kCommunicationLog, 382, 381, "Log", QRect(58, 1, 58, 32)}};
}

std::vector<CPlannerBanner::ScreenPicture> Pictures() {
  RegisterCommunicationPictures();
  return {{screen::kAToZ, kBannerPicture}, {screen::kCommunicationLog, kBannerPicture}};
}

}  // namespace

CCommunicationHeaderBar::CCommunicationHeaderBar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kCommunication, Pages(), parent) {}

CCommunicationBanner::CCommunicationBanner(ScreenContext& context, QWidget* parent)
    : CPlannerBanner(group::kCommunication, Pictures(), parent), context_(context), contacts_(new QComboBox(this)) {
  contacts_->setObjectName(QStringLiteral("contactBox%1").arg(kContactBoxId));
  // A closed drop-down list: its height is the line's, the rest is the list's.
  contacts_->setGeometry(kContactBoxRect.x(), kContactBoxRect.y(), kContactBoxRect.width(),
                         contacts_->sizeHint().height());
  contacts_->hide();
  connect(contacts_, &QComboBox::activated, this, &CCommunicationBanner::OnContactChosen);
}

void CCommunicationBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  const bool onLog = group == group::kCommunication && screen == screen::kCommunicationLog;
  if (onLog) FillContacts();
  contacts_->setVisible(onLog);
}

void CCommunicationBanner::FillContacts() {
  const CContactList& contacts = context_.Document().GetContactList();
  contacts_->clear();
  contacts_->setEnabled(contacts.GetCount() > 0);
  for (int i = 0; i < contacts.GetCount(); ++i) {
    const CContact& contact = *contacts.GetAt(i);
    contacts_->addItem(QString::fromStdString(contact.Text(ContactText::LastName) + ", " +
                                              contact.Text(ContactText::FirstName)));
  }
  const int current = contacts.GetCurrentIndex();
  contacts_->setCurrentIndex(current >= 0 && current < contacts.GetCount() ? current : -1);
}

// The log and the commitments show the chosen contact.
void CCommunicationBanner::OnContactChosen(int index) {
  CContactList& contacts = context_.Document().GetContactList();
  if (index < 0 || index >= contacts.GetCount()) return;
  contacts.SetCurrent(index);
  context_.RefreshScreen();
}
