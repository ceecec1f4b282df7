#include "framework/year_button.h"

#include <QMenu>

#include "framework/chooser_dates.h"
#include "framework/menu_commands.h"
#include "framework/screen_services.h"
#include "framework/year_dlg.h"

CYearButton::CYearButton(QWidget* parent) : CDropDownButton(parent) {}

void CYearButton::BuildMenu(QMenu* menu) {
  const int thisYear = velm::ToLocal(velm::GetToday()).year;
  const int shownYear = velm::ToLocal(date()).year;
  bool anyChecked = false;
  for (int year = thisYear - 1; year <= thisYear + 1; ++year) {
    AddMenuCommand(*menu, QString::number(year), year, year == shownYear);
    anyChecked = anyChecked || year == shownYear;
  }
  menu->addSeparator();
  AddMenuCommand(*menu, QStringLiteral("Other..."), kOther, !anyChecked);
}

void CYearButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  setText(QString::number(velm::ToLocal(date).year));
}

void CYearButton::OnCommand(int commandId) {
  int year = commandId;
  if (commandId == kOther) {
    const int shownYear = velm::ToLocal(date()).year;
    const std::optional<int> chosen = AskYear(shownYear);
    if (!chosen) return;
    year = *chosen < chooser::kFirstYear || *chosen > chooser::kLastYear - 1 ? shownYear : *chosen;
  } else if (commandId < chooser::kFirstYear || commandId > chooser::kLastYear) {
    return;
  }
  if (velm::Navigator* navigator = velm::GetNavigator()) {
    navigator->GoTo(group(), screen(), chooser::YearTarget(year, date()));
  }
}

std::optional<int> CYearButton::AskYear(int shownYear) {
  CYearDlg dialog(this);
  dialog.year = shownYear;
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return dialog.year;
}
