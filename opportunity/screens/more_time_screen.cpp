/*
 * Builds the screen that sets an introduction above four lists of hours, one for each zone, with
 * the week's available hours over the first list. The lists and the available-hours cell are
 * linked, so an edit in one has the others follow. Printing gives one section for each list.
 */
#include "opportunity/screens/more_time_screen.h"

#include "opportunity/assessment_texts.h"
#include "opportunity/more_time_rows.h"

namespace op = velm::opportunity;

namespace {

constexpr int kGap = CAssessmentScreen::kPaneGap;

struct ZoneList {
  const char* pane;
  const char* printTitle;
};

// Indexed by zone, both when the panes are made and when they are printed, so the rows must keep
// the zones' order.
constexpr ZoneList kZoneLists[kZoneCount] = {
    {"escapeHoursList", "Windows of Opportunity. - 5. Escape"},
    {"madHoursList", "Windows of Opportunity. - 5. Mad"},
    {"frustratedHoursList", "Windows of Opportunity. - 5. Frustrated"},
    {"fulfillmentHoursList", "Windows of Opportunity. - 5. Fulfillment"},
};

}  // namespace

CMoreTimeScreen::CMoreTimeScreen(ScreenContext& context, QWidget* parent) : CAssessmentScreen(parent) {
  using L = op::ZoneHoursList;
  intro_ = AddPane(new CFixedTextPane(context, "", op::kMoreTimeText, 1, this), "moreTimeIntroPane");
  for (int zone = 0; zone < kZoneCount; ++zone) {
    lists_[static_cast<std::size_t>(zone)] =
        AddPane(new CAssessmentPane(context, L::Columns(zone), screen::kMoreTime, CAssessmentPane::Over<L>(zone), this),
                kZoneLists[zone].pane);
  }
  available_ = AddPane(new CAssessmentPane(context, op::AvailableHoursCell::Columns(), screen::kMoreTime,
                                           CAssessmentPane::Over<op::AvailableHoursCell>(), this),
                       "availableHoursPane");
  // Comes after the last pane because only panes already held are linked.
  RenewAllOnChange();
}

std::vector<PrintSection> CMoreTimeScreen::PrintedSections() {
  std::vector<PrintSection> sections;
  for (int zone = 0; zone < kZoneCount; ++zone) {
    sections.push_back(TitledSection(43 + zone, {zoneList(zone)}, QString::fromLatin1(kZoneLists[zone].printTitle)));
  }
  return sections;
}

// The available-hours cell takes its height from the Escape list, and all four lists end level: at
// a height of 600 Escape runs from 285 to 597, the others from 200 to 597.
void CMoreTimeScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const int listHeight = cy * 2 / 3 - kGap;
  intro_->setGeometry(0, 0, cx, cy / 3 - kGap);
  available_->setGeometry(0, cy / 3, cx / 4, cy / 7 - kGap);
  zoneList(kEscape)->setGeometry(0, cy / 3 + cy / 7, cx / 4, listHeight - cy / 7);
  // Columns are measured from the right edge, so a remainder falls to the left: a width of 803
  // puts them at 201, 402 and 603, each 200 wide.
  zoneList(kMad)->setGeometry(cx - cx * 3 / 4, cy / 3, cx / 4, listHeight);
  zoneList(kFrustrated)->setGeometry(cx - cx * 2 / 4, cy / 3, cx / 4, listHeight);
  zoneList(kFulfillment)->setGeometry(cx - cx / 4, cy / 3, cx / 4, listHeight);
}
