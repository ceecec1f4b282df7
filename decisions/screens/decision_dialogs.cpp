/*
 * Provides the dialogs for naming and selecting decisions and the window that shows a help text.
 * DecisionChooserList combines the first two with the document's decision list for the chooser
 * button. ShowDecisionHelp reads a text through the HelpTexts service, reports a failure and then
 * opens the help dialog.
 */
#include "decisions/screens/decision_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/velm_doc.h"
#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"
#include "resources/string_table.h"

namespace {

constexpr int kNameMissingMessage = 61449;
constexpr int kFileMissingMessage = 14;

// Takes its rectangle in dialog units and converts it, so callers must not pass pixels.
QPushButton* Button(const QString& text, const QRect& units, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(DialogUnits(units.x(), units.y(), units.width(), units.height()));
  return button;
}

}  // namespace

CDecisionNameDlg::CDecisionNameDlg(bool modify, const QString& name, int number, QWidget* parent)
    : CRecordNameDlg({"New Decision", "Modify Decision", "My Decision #%1", kNameMissingMessage}, modify, name, number,
                     parent) {}

CSelectDecisionDlg::CSelectDecisionDlg(std::vector<std::string> names, QWidget* parent)
    : CSelectRecordDlg(QStringLiteral("Select a Decision"), std::move(names), parent) {}

std::unique_ptr<velm::ChooserList> DecisionChooserList(CVELMDoc& doc) {
  return std::make_unique<QtNamedChooserList<CDecision, CDecisionNameDlg, CSelectDecisionDlg>>(
      doc.GetDecisionList(), velm::DecisionChooserTexts());
}

FolderHelpTexts::FolderHelpTexts()
    : folder_((QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velm-wendrel")).toStdString()) {}

std::optional<std::string> FolderHelpTexts::Read(const std::string& fileName) {
  return velm::ReadHelpText(folder_, fileName);
}

CDecisionHelpDlg::CDecisionHelpDlg(const QString& title, const QString& text, QWidget* parent)
    : QDialog(velm::DialogParent(parent)), edit_(new QPlainTextEdit(this)) {
  setWindowTitle(title);
  // The title selects the layout, so it must match this literal exactly; any other title gets the
  // smaller window. ShowDecisionHelp passes the same text.
  const bool maker = title == QStringLiteral("Decision Maker Help");
  setFixedSize(DialogUnits(0, 0, maker ? 359 : 300, maker ? 260 : 199).size());
  edit_->setGeometry(maker ? DialogUnits(7, 7, 290, 238) : DialogUnits(7, 7, 227, 185));
  edit_->setReadOnly(true);
  edit_->setPlainText(text);
  // Has to come after the text is set, or there would be nothing to select. The whole text starts
  // out selected, ready to be copied.
  edit_->selectAll();
  edit_->ensureCursorVisible();
  QPushButton* ok = Button(QStringLiteral("OK"), maker ? QRect(306, 7, 50, 14) : QRect(243, 7, 50, 14), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowDecisionHelp(QWidget* parent, DecisionHelp which) {
  const bool maker = which == DecisionHelp::MakerHelp;
  const std::optional<std::string> text = velm::ScreenService<HelpTexts, FolderHelpTexts>().Read(
      maker ? velm::kDecisionMakerHelpFile : velm::kDecisionModelHelpFile);
  // There is no return here: the message comes first, and the dialog then opens with an empty
  // text.
  if (!text) {
    velm::ScreenUi().Message(std::string(velm::strings::Load(kFileMissingMessage)), {}, velm::MessageButtons::Ok);
  }
  CDecisionHelpDlg dialog(maker ? QStringLiteral("Decision Maker Help") : QStringLiteral("Decision Making Model"),
                          QString::fromStdString(text.value_or(std::string())), parent);
  dialog.exec();
}
