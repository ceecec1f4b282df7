/*
 * Asks whether to begin with a new plan file or an existing one. Clicking a radio button stores
 * the answer in choice_, while OK and Quit only set the dialog's result. A caller therefore checks
 * that result first, since choice() holds a value after Quit too.
 */
#include "shell/startup_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_owner.h"

CStartupDlg::CStartupDlg(QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      create_(new QRadioButton("Create a new Life Plan file", this)),
      open_(new QRadioButton("Open an existing Life Plan file", this)) {
  setObjectName("startupDialog");
  setWindowTitle("Velm Wendrel");
  auto* welcome = new QGroupBox("Welcome to Dalen Corvans' Velm Wendrel", this);
  auto* text = new QLabel(
      "If this is your first time using the Velm Wendrel, then you should create a new Life Plan file by "
      "selecting\"Create\" below.\nIf you would like to continue using an existing Life Plan file, select "
      "\"Open\" below.",
      welcome);
  text->setWordWrap(true);
  create_->setObjectName("createChoice");
  open_->setObjectName("openChoice");
  // setChecked emits no clicked signal, so choice_ is not written here. Its initial value kCreate
  // has to match the button checked.
  create_->setChecked(true);
  connect(create_, &QRadioButton::clicked, this, [this] { choice_ = kCreate; });
  connect(open_, &QRadioButton::clicked, this, [this] { choice_ = kOpen; });
  auto* choices = new QVBoxLayout(welcome);
  choices->addWidget(text);
  choices->addSpacing(6);
  // Adding the buttons to this layout moves both from the dialog into the group box. They remain
  // siblings, which keeps them exclusive.
  choices->addWidget(create_);
  choices->addWidget(open_);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("okButton");
  ok->setDefault(true);
  auto* quit = new QPushButton("Quit", this);
  quit->setObjectName("quitButton");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(quit);
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(welcome, 1);
  layout->addLayout(buttons);
  setMinimumWidth(460);
}
