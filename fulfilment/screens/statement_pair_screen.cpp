/*
 * Stacks two statement panes and prints each as a section of its own. The base class does all the
 * work with two entries, each used once to make its pane and again when the page is printed. The
 * derived screens supply only the entries and their screen number.
 */
#include "fulfilment/screens/statement_pair_screen.h"

#include "core/screen_ids.h"

namespace {
constexpr int kGap = 3;
}  // namespace

// The entries are kept by value because the derived constructors pass temporaries, which are gone
// by the time PrintedSections reads them.
CStatementPairScreen::CStatementPairScreen(ScreenContext& context, int screen, const StatementPaneEntry& upper,
                                           const StatementPaneEntry& lower, QWidget* parent)
    : QWidget(parent),
      upperEntry_(upper),
      lowerEntry_(lower),
      upper_(MakeStatementPane(context, upper, screen, this)),
      lower_(MakeStatementPane(context, lower, screen, this)) {}

void CStatementPairScreen::SetView(int group, int screen, velm::Time date) {
  upper_->SetView(group, screen, date);
  // The lower pane must come last, since the later call decides where the focus stays.
  lower_->SetView(group, screen, date);
}

std::vector<PrintSection> CStatementPairScreen::PrintedSections() {
  return {StatementPrintSection(upperEntry_, upper_), StatementPrintSection(lowerEntry_, lower_)};
}

void CStatementPairScreen::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  upper_->setGeometry(0, 0, width(), half - kGap);
  // Placed from the bottom edge, so an odd height widens the gap: at 601 the upper pane ends at
  // 298 - 1 = 297 exclusive and the lower starts at 301.
  lower_->setGeometry(0, height() - half, width(), half - kGap);
}

CIdentityConductScreen::CIdentityConductScreen(ScreenContext& context, QWidget* parent)
    : CStatementPairScreen(context, screen::kIdentity,
                           {Statement::Identity, "My Identity", "myIdentityPane", 54, "Driving Force - My Identity"},
                           {Statement::CodeOfConduct, "My Code of Conduct", "myConductPane", 55,
                            "Driving Force - Code of Conduct"},
                           parent) {}

CVisionPurposeScreen::CVisionPurposeScreen(ScreenContext& context, QWidget* parent)
    : CStatementPairScreen(context, screen::kVisionAndPurpose,
                           {Statement::Vision, "My Vision", "myVisionPane", 57, "Driving Force - My Vision"},
                           {Statement::Purpose, "My Purpose", "myPurposePane", 58, "Driving Force - My Purpose"},
                           parent) {}
