#include "opportunity/screens/more_time_screen.h"

#include "opportunity/assessment_texts.h"
#include "opportunity/more_time_rows.h"

namespace op = velm::opportunity;

namespace {

constexpr int kGap = CAssessmentScreen::kPaneGap;

struct ZoneList {
  const char* title;
  const char* pane;
  const char* printTitle;
};

constexpr ZoneList kZoneLists[kZoneCount] = {
    {"Escape Zone", "escapeHoursList", "Windows of Opportunity. - 5. Escape"},
    {"Mad Zone", "madHoursList", "Windows of Opportunity. - 5. Mad"},
    {"Frustrated Zone", "frustratedHoursList", "Windows of Opportunity. - 5. Frustrated"},
    {"Fulfillment Zone", "fulfillmentHoursList", "Windows of Opportunity. - 5. Fulfillment"},
};

std::vector<velm::GridColumn> ListColumns(int zone) {
  using L = op::ZoneHoursList;
  using velm::CellClick;
  using velm::ColumnWidth;
  const char* title = kZoneLists[zone].title;
  if (zone != kFulfillment) {
    return {AssessmentColumn(L::kActivity, title, ColumnWidth::Share(75), CellClick::RichEdit, 0.75f),
            AssessmentColumn(L::kHours, "Hours", ColumnWidth::Share(8), CellClick::Edit, 0.25f)};
  }
  return {AssessmentColumn(L::kActivity, title, ColumnWidth::Share(65), CellClick::RichEdit, 0.6f),
          AssessmentColumn(L::kHours, "Hours", ColumnWidth::Share(20), CellClick::Edit, 0.2f),
          AssessmentColumn(L::kNet, "NET", ColumnWidth::Share(8), CellClick::Toggle, 0.2f, velm::CellKind::CheckBox)};
}

}  // namespace

CMoreTimeScreen::CMoreTimeScreen(ScreenContext& context, QWidget* parent) : CAssessmentScreen(parent) {
  intro_ = AddPane(FixedTextPane(context, "", op::kMoreTimeText, 1, this), "moreTimeIntroPane");
  for (int zone = 0; zone < kZoneCount; ++zone) {
    const std::vector<velm::GridColumn> columns = ListColumns(zone);
    // A row stands as high as its activity's text.
    const std::vector<std::vector<int>> heights(columns.size(), {op::ZoneHoursList::kActivity});
    lists_[static_cast<std::size_t>(zone)] =
        AddPane(new CAssessmentPane(context, columns, heights, CAssessmentPane::Over<op::ZoneHoursList>(zone), this),
                kZoneLists[zone].pane);
  }
  available_ = AddPane(
      new CAssessmentPane(context,
                          {AssessmentColumn(0, "More Time", velm::ColumnWidth::Share(99), velm::CellClick::None)}, {},
                          CAssessmentPane::Over<op::AvailableHoursCell>(), this),
      "availableHoursPane");
  RenewAllOnChange();
}

std::vector<PrintSection> CMoreTimeScreen::PrintedSections() {
  std::vector<PrintSection> sections;
  for (int zone = 0; zone < kZoneCount; ++zone) {
    sections.push_back(TitledSection(43 + zone, {zoneList(zone)}, QString::fromLatin1(kZoneLists[zone].printTitle)));
  }
  return sections;
}

void CMoreTimeScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const int listHeight = cy * 2 / 3 - kGap;
  intro_->setGeometry(0, 0, cx, cy / 3 - kGap);
  available_->setGeometry(0, cy / 3, cx / 4, cy / 7 - kGap);
  zoneList(kEscape)->setGeometry(0, cy / 3 + cy / 7, cx / 4, listHeight - cy / 7);
  zoneList(kMad)->setGeometry(cx - cx * 3 / 4, cy / 3, cx / 4, listHeight);
  zoneList(kFrustrated)->setGeometry(cx - cx * 2 / 4, cy / 3, cx / 4, listHeight);
  zoneList(kFulfillment)->setGeometry(cx - cx / 4, cy / 3, cx / 4, listHeight);
}
