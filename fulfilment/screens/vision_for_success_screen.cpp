/*
 * Arranges three text panes and three lists of the chosen master category in three rows of two,
 * with a separate pane for print. View changes reach all seven panes in a fixed order, because
 * that order settles the focus. The font is passed on differently to the two kinds of pane.
 */
#include "fulfilment/screens/vision_for_success_screen.h"

#include "core/screen_ids.h"

namespace {
constexpr int kGap = 3;
constexpr int kPrintMarker = 6666;
constexpr int kPage = screen::kVisionForSuccess;
}  // namespace

CVisionForSuccessScreen::CVisionForSuccessScreen(ScreenContext& context, QWidget* parent)
    : CFulfillmentPage(context, kPrintMarker, parent),
      vision_(MakeCategoryTextPane(context, CategoryText::UltimateVision, "Ultimate Vision", "ultimateVisionPane",
                                   this)),
      purpose_(MakeCategoryTextPane(context, CategoryText::UltimatePurpose, "Ultimate Purpose",
                                    "ultimatePurposePane", this)),
      roles_(MakeCategoryListPane(context, "Role(s)", std::nullopt, kPage, "fulfillmentRolesPane", this)),
      thrive_(MakeCategoryTextPane(context, CategoryText::ThreeToThrive, "3 To Thrive", "thrivePane", this)),
      resources_(MakeCategoryListPane(context, "Resources", GoalList::Resources, kPage, "resourcesPane", this)),
      oneYear_(MakeCategoryListPane(context, "1-Year", GoalList::OneYear, kPage, "oneYearPane", this)) {
  SetPrintPane(MakePrintPane<CVisionForSuccessPrintPane>(context, "visionForSuccessPrintPane", this));
}

// In this order the "3 To Thrive" editor ends with the focus.
void CVisionForSuccessScreen::SetView(int group, int screen, velm::Time date) {
  vision_->SetView(group, screen, date);
  purpose_->SetView(group, screen, date);
  roles_->SetView(group, screen, date);
  // This must stay the last of the three text panes; the lists and the print pane after it leave
  // the focus alone.
  thrive_->SetView(group, screen, date);
  resources_->SetView(group, screen, date);
  oneYear_->SetView(group, screen, date);
  printPane()->SetView(group, screen, date);
}

void CVisionForSuccessScreen::SetScreenFont(const QFont& font) {
  // SetTextFont takes no argument, so the text panes are not handed this font; the lists are.
  for (CCategoryTextPane* pane : {vision_, purpose_, thrive_}) pane->SetTextFont();
  for (CCategoryListPane* pane : {roles_, resources_, oneYear_}) pane->SetFont(font);
}

void CVisionForSuccessScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const int half = cx / 2;
  const QSize box(half - kGap, cy / 3 - kGap);
  // Multiplying before dividing keeps the remainder: at a height of 602, (602 * 2) / 3 is 401,
  // where 602 / 3 * 2 would be 400. The rows then start at 0, 198 and 399.
  const int rows[] = {0, cy - (cy * 2) / 3 - kGap, cy - cy / 3 - kGap};
  // Left pane first in each pair, and the pairs in the order of rows, since one index walks both
  // arrays.
  const std::pair<QWidget*, QWidget*> pairs[] = {{vision_, purpose_}, {roles_, thrive_}, {resources_, oneYear_}};
  for (int row = 0; row < 3; ++row) {
    pairs[row].first->setGeometry(QRect(QPoint(0, rows[row]), box));
    pairs[row].second->setGeometry(QRect(QPoint(half, rows[row]), box));
  }
}
