/*
 * Offers three years around today in a drop-down menu and sends the button's screen to the picked
 * one. A menu command id is the year itself, so BuildMenu and OnCommand must keep to the same
 * scheme, with kOther set apart for the dialog. Both read back the date given to SetView.
 */
#include "framework/year_button.h"

#include <string>

#include "framework/chooser_dates.h"
#include "framework/screen_services.h"
#include "framework/year_dlg.h"

CYearButton::CYearButton(QWidget* parent) : CDropDownButton(parent) { setObjectName(QStringLiteral("yearButton")); }

velm::PopupMenu CYearButton::BuildMenu() {
  const int thisYear = velm::ToLocal(velm::GetToday()).year;
  const int shownYear = velm::ToLocal(date()).year;
  velm::PopupMenu menu;
  bool anyChecked = false;
  for (int year = thisYear - 1; year <= thisYear + 1; ++year) {
    menu.items.push_back(velm::MenuItem::Command(std::to_string(year), year, year == shownYear));
    anyChecked = anyChecked || year == shownYear;
  }
  menu.items.push_back(velm::MenuItem::Separator());
  // Takes the check when the shown year is not one of the three: if today is in 2024, showing 2030
  // checks this item, while showing 2025 checks 2025.
  menu.items.push_back(velm::MenuItem::Command("Other...", kOther, !anyChecked));
  return menu;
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
    // Cancel ends here without navigating, whereas an answer out of range still navigates, with
    // the shown year.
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
