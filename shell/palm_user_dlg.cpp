/*
 * Lets the user pick a Palm Desktop user and hands back that user's folder. PalmUserChoice holds
 * the names and checks the answer; the dialog shows the names, and the edit's text alone is what
 * accept() passes on, however it got there. QtPalmUserChooser runs the dialog on the folder named
 * by the Palm Desktop settings and turns a cancel into an empty string.
 */
#include "shell/palm_user_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "palm/palm_user_choice.h"
#include "platform/qt/dialog_owner.h"
#include "platform/qt/settings_profile.h"

namespace {

// The rectangle is in dialog units, not pixels; DialogUnits converts it.
QPushButton* Button(const QString& text, const QRect& units, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(DialogUnits(units.x(), units.y(), units.width(), units.height()));
  return button;
}

QString PalmDesktopSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/U.S. Robotics/Pilot Desktop.conf";
}

}  // namespace

CPalmUserDlg::CPalmUserDlg(const std::string& desktopFolder, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      choice_(std::make_unique<velm::palm::PalmUserChoice>(desktopFolder)),
      userEdit_(new QLineEdit(this)),
      userList_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Palm Desktop Synchronization"));
  // The 103 units of height leave the list, which ends at 49 + 47 = 96, a margin of 7, the same as
  // at the top. On the right the buttons end at 250 of 257.
  setFixedSize(DialogUnits(0, 0, 257, 103).size());
  auto* prompt = new QLabel(QStringLiteral("From the list below, select the Palm Desktop User who's data files you "
                                           "would like to synchronize with your VELM project."),
                            this);
  prompt->setWordWrap(true);
  prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  prompt->setGeometry(DialogUnits(7, 7, 180, 26));
  auto* label = new QLabel(QStringLiteral("User:"), this);
  label->setGeometry(DialogUnits(7, 39, 22, 8));
  userEdit_->setObjectName(QStringLiteral("userEdit"));
  userEdit_->setGeometry(DialogUnits(32, 37, 110, 12));
  userList_->setObjectName(QStringLiteral("userList"));
  // The list starts at 49, exactly where the edit ends (37 + 12), so the two look like one
  // control.
  userList_->setGeometry(DialogUnits(32, 49, 110, 47));
  userList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One way only: picking a name fills the edit, while typing leaves the list's selection alone.
  connect(userList_, &QListWidget::currentTextChanged, userEdit_, &QLineEdit::setText);

  QPushButton* ok = Button(QStringLiteral("OK"), {200, 7, 50, 14}, this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CPalmUserDlg::accept);
  QPushButton* cancel = Button(QStringLiteral("Cancel"), {200, 24, 50, 14}, this);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(cancel, &QPushButton::clicked, this, &CPalmUserDlg::reject);
  QPushButton* find = Button(QStringLiteral("Find User..."), {150, 37, 50, 14}, this);
  find->setObjectName(QStringLiteral("findUser"));
  connect(find, &QPushButton::clicked, this, &CPalmUserDlg::OnFindUser);
  ShowNames();
  userEdit_->setFocus();
}

// Defined here because the header only declares PalmUserChoice, and unique_ptr needs the complete
// type to delete it.
CPalmUserDlg::~CPalmUserDlg() = default;

// Without a folder for the name the dialog stays open, so userFolder_ is set only just before it
// closes with OK.
void CPalmUserDlg::accept() {
  const auto folder = choice_->Accept(userEdit_->text().toStdString(), velm::ScreenUi());
  if (!folder) return;
  userFolder_ = *folder;
  QDialog::accept();
}

// Finding a user may change the names, so the list is refilled before the new one is looked up.
// Selecting it then puts it in the edit through the list's signal.
void CPalmUserDlg::OnFindUser() {
  const auto found = choice_->FindUser(velm::ScreenUi());
  if (!found) return;
  ShowNames();
  const auto items = userList_->findItems(QString::fromStdString(*found), Qt::MatchExactly);
  if (!items.isEmpty()) userList_->setCurrentItem(items.front());
}

void CPalmUserDlg::ShowNames() {
  // The list's signals are blocked while it is refilled; otherwise a change of its current row
  // could overwrite what the user typed.
  const QSignalBlocker quiet(userList_);
  userList_->clear();
  for (const std::string& name : choice_->Names()) userList_->addItem(QString::fromStdString(name));
  userList_->setCurrentRow(-1);
}

std::string InstalledPalmDesktopFolder() {
  const velm::SettingsProfile settings(PalmDesktopSettingsFile());
  return velm::palm::ReadPalmDesktopFolder(settings);
}

std::string QtPalmUserChooser::ChooseUserFolder() {
  CPalmUserDlg dialog(InstalledPalmDesktopFolder());
  return dialog.exec() == QDialog::Accepted ? dialog.userFolder() : std::string();
}

velm::palm::PalmUserChooser& PalmUserChoosers() {
  return velm::ScreenService<velm::palm::PalmUserChooser, QtPalmUserChooser>();
}
