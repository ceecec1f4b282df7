/*
 * Builds the About box from labels and buttons in nested layouts, and two picture dialogs from one
 * picture button each. FillWithPicture serves both of these: it places the button, lets a click
 * accept the dialog and fixes the window's size. The About box opens the credits over itself and
 * stays open behind them.
 */
#include "shell/about_dialogs.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_owner.h"
#include "shell/shell_pictures.h"

namespace {

// A picture that acts as the dialog's OK button.
class PictureOkButton : public QAbstractButton {
 public:
  PictureOkButton(const QPixmap& picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
    setObjectName("pictureButton");
  }

 protected:
  // QAbstractButton leaves the painting to its subclass. The picture is drawn unscaled from the
  // top left corner, and what reaches past the button is clipped.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

// A dialog whose whole client area is one picture, cut to the given size.
void FillWithPicture(QDialog& dialog, int pictureId, const QRect& buttonRect, const QSize& clientSize) {
  // The dialog is the button's parent and deletes it.
  auto* button = new PictureOkButton(ShellPicture(pictureId), &dialog);
  button->setGeometry(buttonRect);
  QObject::connect(button, &QAbstractButton::clicked, &dialog, &QDialog::accept);
  dialog.setFixedSize(clientSize);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(velm::DialogParent(parent)) {
  setObjectName("aboutDialog");
  setWindowTitle("About Velm Wendrel");
  auto* icon = new QLabel(this);
  icon->setPixmap(ShellPicture(picture::kHomeNormal));
  auto* title = new QLabel("Dalen Corvans' Velm Wendrel (TM)", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  auto* version = new QLabel("Version 1.6.2", this);
  // Made without a parent; addLayout below hands it to the dialog's layout, which then owns it.
  auto* texts = new QVBoxLayout;
  texts->addWidget(title);
  texts->addWidget(version);
  texts->addStretch();
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("okButton");
  ok->setDefault(true);
  auto* credits = new QPushButton("Credits", this);
  credits->setObjectName("creditsButton");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(credits);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(icon, 0, Qt::AlignTop);
  layout->addLayout(texts, 1);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // exec() returns only once the credits are closed, so a temporary dialog lives long enough.
  connect(credits, &QPushButton::clicked, this, [this] { CCreditsDlg(this).exec(); });
}

CCreditsDlg::CCreditsDlg(QWidget* parent) : QDialog(velm::DialogParent(parent)) {
  setObjectName("creditsDialog");
  setWindowTitle("Credits");
  // The button is larger than the client area: its right 100 pixels (600 - 500) and bottom 68 (410
  // - 342) are cut off.
  FillWithPicture(*this, picture::kCredits, QRect(0, 0, 600, 410), QSize(500, 342));
}

CMasterStepsDlg::CMasterStepsDlg(QWidget* parent) : QDialog(velm::DialogParent(parent)) {
  setObjectName("masterStepsDialog");
  setWindowTitle("5 Master Steps");
  constexpr int kMargin = 11;
  // The margin counts on both sides: 500 + 22 = 522 wide, 310 + 22 = 332 high.
  FillWithPicture(*this, picture::kMasterSteps, QRect(kMargin, kMargin, 500, 310),
                  QSize(500 + 2 * kMargin, 310 + 2 * kMargin));
}
