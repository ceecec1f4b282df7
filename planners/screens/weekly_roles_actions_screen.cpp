/*
 * Works out cell heights so that the differently divided columns of the roles grid line up, and
 * lays out the screen around that grid. Action columns have several rows per outcome, outcome and
 * purpose columns have one cell and a separator, and the role column has a single cell per
 * section. GetItemHeight picks the rule by column; the helpers build on one another, from actions
 * to outcome to section. A change to one rule must be carried into the others, or the columns
 * drift apart.
 */
#include "planners/screens/weekly_roles_actions_screen.h"

#include "core/week_page.h"
#include "framework/screen_context.h"
#include "planners/capture_lists.h"
#include "planners/roles_print_rows.h"
#include "planners/roles_with_actions.h"

namespace {

constexpr int kGap = 3;
constexpr int kSeparatorHeight = 2;
constexpr int kAction = static_cast<int>(velm::RolesColumn::Action);
constexpr int kOutcome = static_cast<int>(velm::RolesColumn::Outcome);
constexpr int kPurpose = static_cast<int>(velm::RolesColumn::Purpose);
constexpr int kRole = static_cast<int>(velm::RolesColumn::Role);

}  // namespace

CWeeklyRolesActionsGrid::CWeeklyRolesActionsGrid(ScreenContext& context, QWidget* parent)
    : CWeekPane(
          context, velm::RolesWithActions::Columns(), {}, {screen::kWeeklyRolesWithActions},
          [this](Plan& plan, CWeekPage& week, CWeekPane& pane) {
            auto model =
                std::make_unique<velm::RolesWithActions>(plan, week, pane.display(), pane.services(), pane.date());
            // A typed view of the model the pane receives; it owns nothing and is set again each
            // time a model is made.
            roles_ = model.get();
            return model;
          },
          parent) {
  setObjectName(QStringLiteral("weeklyRolesActionsGrid"));
}

// Adds up the blocks above outcome k, separators included: after blocks of 4 and 3 rows, outcome 2
// starts at row 7.
int CWeeklyRolesActionsGrid::FirstBlockRow(const velm::RolesWithActions& model, int s, int k) const {
  int row = 0;
  for (int earlier = 0; earlier < k; ++earlier) row += velm::RolesWithActions::BlockRows(*model.Outcome(s, earlier));
  return row;
}

int CWeeklyRolesActionsGrid::ActionsHeight(const velm::RolesWithActions& model, int s, int k) {
  const int first = FirstBlockRow(model, s, k);
  // Leaves out the separator that ends the block.
  const int rows = velm::RolesWithActions::BlockRows(*model.Outcome(s, k)) - 1;
  // Each row adds one pixel for the line between rows, and starting at -1 drops the one after the
  // last: three rows of 14 give 44.
  int height = -1;
  for (int i = first; i < first + rows; ++i) height += CalcItemHeight(s, ColumnOf(kAction), i, 1) + 1;
  return height;
}

int CWeeklyRolesActionsGrid::OutcomeHeight(const velm::RolesWithActions& model, int s, int k) {
  // Texts sit at the even items, since each odd item is a separator, so outcome k is item 2 * k.
  return std::max({ActionsHeight(model, s, k), CalcItemHeight(s, ColumnOf(kOutcome), 2 * k, 2),
                   CalcItemHeight(s, ColumnOf(kPurpose), 2 * k, 2)});
}

// The last row above an outcome's separator takes up what its outcome's
// texts need beyond the actions.
int CWeeklyRolesActionsGrid::ActionRowHeight(const velm::RolesWithActions& model, int s, int i) {
  const velm::ActionRow row = model.LocateActionRow(s, i);
  switch (row.kind) {
    case velm::ActionRow::Kind::Separator:
      return kSeparatorHeight;
    case velm::ActionRow::Kind::Closing:
      return GetLinesHeight(s, ColumnOf(kAction), 2);
    default:
      break;
  }
  const int height = CalcItemHeight(s, ColumnOf(kAction), i, 1);
  // The block's last row is its separator, hence 2 less: a block of 4 rows from row 7 has its
  // separator at 10 and its last action row at 9.
  const int lastRow =
      FirstBlockRow(model, s, row.outcome) + velm::RolesWithActions::BlockRows(*model.Outcome(s, row.outcome)) - 2;
  if (i != lastRow) return height;
  // If the outcome needs 60 and its actions 44, a last row of 14 becomes 30, and 14 + 1 + 14 + 1 +
  // 30 is 60 again.
  return height + OutcomeHeight(model, s, row.outcome) - ActionsHeight(model, s, row.outcome);
}

int CWeeklyRolesActionsGrid::SectionHeight(const velm::RolesWithActions& model, int s) {
  const CWeekRole* role = model.Role(s);
  // Starts with the two-line closing row, which is all the outcome columns hold when the section
  // has no role.
  int height = GetLinesHeight(s, ColumnOf(kOutcome), 2);
  // The extra 2 are the lines after the outcome and after its separator. With a closing row of 28,
  // outcomes of 60 and 44 make 28 + 64 + 48 = 140.
  for (int k = 0; role && k < role->GetOutcomeCount(); ++k) height += OutcomeHeight(model, s, k) + kSeparatorHeight + 2;
  return std::max(height, CalcItemHeight(s, ColumnOf(kRole), 0, 2));
}

int CWeeklyRolesActionsGrid::GetItemHeight(int s, int c, int i) {
  // Also keeps roles_ from being used before a model exists.
  if (!model()) return 0;
  // No cell, as the scroll bar's line step asks.
  if (!IsColumn(c)) return CModelPane::GetItemHeight(s, c, i);
  const velm::RolesWithActions& roles = *roles_;
  switch (static_cast<velm::RolesColumn>(columns()[c].id)) {
    case velm::RolesColumn::LeftEdge:
    case velm::RolesColumn::Role:
    case velm::RolesColumn::RightEdge:
      return SectionHeight(roles, s);
    case velm::RolesColumn::ActionNumber:
    case velm::RolesColumn::Action:
      return ActionRowHeight(roles, s, i);
    default:
      if (i % 2 == 1) return kSeparatorHeight;
      // Item 4 is outcome 2; an even item past the last outcome is the closing cell, as high as
      // the closing action row.
      if (roles.Outcome(s, i / 2)) return OutcomeHeight(roles, s, i / 2);
      return GetLinesHeight(s, ColumnOf(kOutcome), 2);
  }
}

CWeeklyRolesActionsScreen::CWeeklyRolesActionsScreen(ScreenContext& context, QWidget* parent)
    : CPlannerScreen(context, chooser::NavigatorMode::Week, parent) {
  const std::vector<int> shownOn{screen::kWeeklyRolesWithActions};
  capture_ = AddPane(new CWeekPane(context, velm::PageItemList::Columns("Outcomes * Actions * Projects"),
                                   {SelectionMode::Cells}, shownOn, [](Plan& plan, CWeekPage& week, CWeekPane& pane) {
                                     return std::make_unique<velm::RolesCaptureList>(plan, week, pane.display(),
                                                                                     pane.services(), pane.date());
                                   }));
  capture_->setObjectName(QStringLiteral("weeklyRolesCapturePane"));
  print_ = AddPane(
      new CWeekPane(context, velm::RolesPrintRows::Columns(), {}, shownOn, [](Plan&, CWeekPage& week, CWeekPane& pane) {
        return std::make_unique<velm::RolesPrintRows>(week, pane.display());
      }));
  print_->setObjectName(QStringLiteral("weeklyRolesPrintGrid"));
  // Hidden from the start, as it serves only PrintedSections().
  print_->hide();
  grid_ = AddPane(new CWeeklyRolesActionsGrid(context));
  // The Capture screen has the other one.
  blockOutcomes_ = AddPane(new CBlockOutcomesPane<CWeekPage>(context, shownOn));
  blockOutcomes_->setObjectName(QStringLiteral("weeklyRolesBlockOutcomesPane"));
  capture_->ShowChangesIn(blockOutcomes_);
  grid_->ShowChangesIn(blockOutcomes_);
}

void CWeeklyRolesActionsScreen::SetView(int group, int screen, velm::Time date) {
  // Read before the base shows the view, so that models asking their services for the Palm user
  // get the fresh one.
  if (screen == screen::kWeeklyRolesWithActions) context().ReadPalmUser();
  CPlannerScreen::SetView(group, screen, date);
}

std::vector<PrintSection> CWeeklyRolesActionsScreen::PrintedSections() {
  return {{screen::kWeeklyRolesWithActions, {print_}, [this] {
             return std::pair(QStringLiteral("Master Plan"), DateTitle());
           }}};
}

void CWeeklyRolesActionsScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int cx = width();
  const int cy = height();
  const int top = ContentTop();
  const int quarter = cy / 4;
  // The right pane takes the odd pixel: at width 804 the left is 400 wide, and the right starts at
  // 403 and is 401 wide.
  const int half = (cx - kGap) / 2;
  grid_->setGeometry(0, top, cx, cy - top - quarter - kGap);
  capture_->setGeometry(0, cy - quarter, half, quarter);
  blockOutcomes_->setGeometry(half + kGap, cy - quarter, cx - half - kGap, quarter);
}
