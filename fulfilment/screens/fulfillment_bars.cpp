/*
 * Gives the shared toolbar and banner their More Fulfillment tables and lays the category chooser
 * over the banner. Each address reaches the base first, then moves the focus, and reaches the
 * chooser last.
 */
#include "fulfilment/screens/fulfillment_bars.h"

#include "core/command_ids.h"
#include "fulfilment/screens/fulfillment_pictures.h"
#include "fulfilment/screens/master_category_button.h"

namespace {

constexpr int kTabWidth = 80;
// Must stay the number under which RegisterFulfillmentPictures registers the chooser's face.
constexpr int kChooserFace = 424;

// The pictures are registered before the bases load them.
std::vector<CPlannerToolbar::Step> Tabs() {
  RegisterFulfillmentPictures();
  return {{command::kVisionForSuccessTab, screen::kVisionForSuccess, 442, 445, "", QRect(0, 1, kTabWidth, 32)},
          {command::kQuarterlyGoalsTab, screen::kQuarterlyGoals, 443, 444, "", QRect(kTabWidth, 1, kTabWidth, 32)}};
}

std::vector<CPlannerBanner::ScreenPicture> Pictures() {
  RegisterFulfillmentPictures();
  return {{screen::kVisionForSuccess, 454}, {screen::kQuarterlyGoals, 455}};
}

}  // namespace

CFulfillmentToolbar::CFulfillmentToolbar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kFulfillment, Tabs(), parent) {}

CFulfillmentBanner::CFulfillmentBanner(ScreenContext& context, QWidget* parent)
    : CPlannerBanner(group::kFulfillment, Pictures(), parent), chooser_(new CMasterCategoryButton(context, this)) {
  // The size matches the face, which is drawn 292 by 25 pixels.
  chooser_->Create({}, QRect(11, 24, 292, 25), this, 0);
  // The face is registered by now, because Pictures() ran for the base before this body.
  chooser_->LoadBitmap(kChooserFace);
  chooser_->raise();
}

void CFulfillmentBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  // Comes before the chooser's turn, so a text being typed is handed over first.
  setFocus(Qt::OtherFocusReason);
  chooser_->SetView(group, screen, date);
}
