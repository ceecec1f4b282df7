/*
 * Lets the user check which outcomes an upside or downside affects, in a modal dialog around a
 * check grid. The stored flags go into the grid's model, the user changes them there, and
 * ChooseAffected reads them back after OK. The caller gets the new flags as the return value and
 * has to store them itself.
 */
#include "decisions/screens/affected_outcomes_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "framework/dialog_units.h"
#include "framework/screen_context.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

CAffectedOutcomesPane::CAffectedOutcomesPane(ScreenContext& context, CDecision& decision,
                                             const velm::AffectedFlags& stored, QWidget* parent)
    : CModelPane(context, AffectedOutcomes::Columns(), PaneOptions{}, parent) {
  // The plain pointer is taken before the move, because Bind takes over ownership and leaves the
  // local pointer empty. It is valid just as long as the pane keeps this model bound.
  auto model = std::make_unique<AffectedOutcomes>(context.Document(), decision, stored);
  outcomes_ = model.get();
  Bind(std::move(model));
}

const velm::AffectedFlags& CAffectedOutcomesPane::flags() const { return outcomes_->flags(); }

CAffectedOutcomesDlg::CAffectedOutcomesDlg(ScreenContext& context, CDecision& decision,
                                           const velm::AffectedFlags& stored, QWidget* parent)
    : QDialog(velm::DialogParent(parent)), pane_(new CAffectedOutcomesPane(context, decision, stored, this)) {
  setWindowTitle(QStringLiteral("Affected Outcomes"));
  setFixedSize(DialogUnits(0, 0, 249, 279).size());
  auto* prompt = new QLabel(QStringLiteral("Select the Outcomes affected by this Upside or Downside."), this);
  // Our font is wider than the one the dialog was laid out for: the prompt
  // may take two lines above the grid.
  prompt->setWordWrap(true);
  // The prompt ends at 4 + 24 = 28 units, exactly where the grid begins, so a taller prompt means
  // moving the grid down.
  prompt->setGeometry(DialogUnits(16, 4, 220, 24));
  pane_->Create(DialogUnits(16, 28, 220, 222), this);
  pane_->setObjectName(QStringLiteral("affectedOutcomesPane"));
  pane_->Renew();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(DialogUnits(138, 258, 50, 14));
  // Makes Enter accept the checks as they stand.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setGeometry(DialogUnits(192, 258, 50, 14));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<velm::AffectedFlags> AffectedOutcomesDialogs::ChooseAffected(CDecision& decision,
                                                                           const velm::AffectedFlags& stored) {
  // An installed dialog takes precedence, so no Qt window opens in that case.
  if (auto* installed = velm::InstalledScreenService<velm::AffectedOutcomesDialog>()) {
    return installed->ChooseAffected(decision, stored);
  }
  CAffectedOutcomesDlg dialog(context_, decision, stored);
  // Cancel gives nullopt, which differs from accepted flags with nothing checked: the caller can
  // tell "leave as is" from "affects none".
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The flags belong to the model inside the local dialog, so they are copied into the result
  // before the dialog is destroyed.
  return dialog.flags();
}
