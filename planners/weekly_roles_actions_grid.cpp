/*
 * Lays out and edits the roles of a week, with outcomes and actions side by side. Each call builds
 * a RolesWithActions over the current plan and week, asks it for counts, texts and colours, and
 * drops it again. The grid itself works out the heights, because an outcome and its block of
 * action rows must end at the same level. Edits and number choices go through the model, and then
 * the grid is redrawn.
 */
#include "planners/weekly_roles_actions_grid.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/screen_services.h"
#include "resources/string_table.h"

namespace {

constexpr int kRolesScreen = 202;
constexpr int kLastNumber = 600;
constexpr int kSeparatorHeight = 2;

// The order must match kColumns, from which the columns are added in turn, and RolesColumn, to
// which RoleOf casts these values directly.
enum Column { kLeftEdge, kRole, kActionNumber, kAction, kOutcomeNumber, kOutcome, kPurpose, kRightEdge };

struct ColumnLook {
  const char* title;
  // A negative value is a fixed width and a positive one a share: -30 becomes Fixed(30), 32
  // becomes Share(32).
  int width;
  velm::CellClick clickAction;
};

constexpr ColumnLook kColumns[] = {
    {"", -4, velm::CellClick::Select},          {"Roles", 20, velm::CellClick::RichEdit},
    {"Pri", -30, velm::CellClick::Menu},        {"Actions", 32, velm::CellClick::RichEdit},
    {"Pri", -30, velm::CellClick::Menu},        {"Outcomes", 25, velm::CellClick::RichEdit},
    {"Purpose", 23, velm::CellClick::RichEdit}, {"", -4, velm::CellClick::Select},
};

RolesColumn RoleOf(int c) { return static_cast<RolesColumn>(c); }

}  // namespace

CWeeklyRolesActionsGrid::CWeeklyRolesActionsGrid(QWidget* parent)
    : CRolesPane(RoleMenus::Screen::WithActions, kRolesScreen, parent) {
  setObjectName(QStringLiteral("weeklyRolesActionsGrid"));
}

bool CWeeklyRolesActionsGrid::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  for (const ColumnLook& look : kColumns) {
    if (!AddColumn(QString::fromLatin1(look.title), look.width < 0 ? velm::ColumnWidth::Fixed(-look.width) : velm::ColumnWidth::Share(look.width), nullptr, velm::CellKind::Text, look.clickAction, false)) {
      return false;
    }
  }
  return true;
}

std::optional<RolesWithActions> CWeeklyRolesActionsGrid::Model() const {
  Plan* plan = DocPlan();
  if (!plan || !week()) return std::nullopt;
  return RolesWithActions(*plan, *week());
}

CRolesPane::MenuTarget CWeeklyRolesActionsGrid::MenuAt(int, int c, int i) const {
  if (c == kRole) return {MenuKind::Role, 0};
  // In the outcome columns texts and separators alternate: item 4 is the text of outcome 2, item 5
  // the separator below it. Separators have no menu.
  if (i % 2 == 1) return {};
  if (c == kOutcome) return {MenuKind::Outcome, i / 2};
  if (c == kPurpose) return {MenuKind::Purpose, i / 2};
  return {};
}

// The whole program shows outcomes one way.
void CWeeklyRolesActionsGrid::ToggleNickNames() {
  if (CVELMDoc* doc = CVELMDoc::GetDoc()) doc->ToggleNickNames();
}

int CWeeklyRolesActionsGrid::GetSectionCount() {
  const auto model = Model();
  return model ? model->SectionCount() : 0;
}

int CWeeklyRolesActionsGrid::GetItemCount(int s, int c) {
  const auto model = Model();
  return model ? model->ItemCount(s, RoleOf(c)) : 0;
}

// Adds up the rows of the earlier outcomes: if outcomes 0 and 1 take 4 and 3 rows, outcome 2
// starts at row 7. Each outcome before k must exist, as the pointer is not checked.
int CWeeklyRolesActionsGrid::FirstBlockRow(const RolesWithActions& model, int s, int k) const {
  int row = 0;
  for (int earlier = 0; earlier < k; ++earlier) row += RolesWithActions::BlockRows(*model.Outcome(s, earlier));
  return row;
}

int CWeeklyRolesActionsGrid::ActionsHeight(const RolesWithActions& model, int s, int k) {
  const int first = FirstBlockRow(model, s, k);
  // BlockRows counts the separator too, which is left out here.
  const int rows = RolesWithActions::BlockRows(*model.Outcome(s, k)) - 1;
  // Starts at -1 because n rows have n - 1 lines between them: heights 20 and 30 give -1 + 21 + 31
  // = 51. CalcItemHeight is used because GetItemHeight would lead back here through
  // ActionRowHeight.
  int height = -1;
  for (int i = first; i < first + rows; ++i) height += CalcItemHeight(s, kAction, i, 1) + 1;
  return height;
}

int CWeeklyRolesActionsGrid::OutcomeHeight(const RolesWithActions& model, int s, int k) {
  return std::max(
      {ActionsHeight(model, s, k), CalcItemHeight(s, kOutcome, 2 * k, 2), CalcItemHeight(s, kPurpose, 2 * k, 2)});
}

// The last row above an outcome's separator takes up what its outcome's
// texts need beyond the actions.
int CWeeklyRolesActionsGrid::ActionRowHeight(const RolesWithActions& model, int s, int i) {
  const ActionRow row = model.LocateActionRow(s, i);
  switch (row.kind) {
    case ActionRow::Kind::Separator: return kSeparatorHeight;
    case ActionRow::Kind::Closing: return GetLinesHeight(s, kAction, 2);
    default: break;
  }
  const int height = CalcItemHeight(s, kAction, i, 1);
  // Minus 2 skips the separator and turns a count into an index: a block of 4 rows from row 3 has
  // its separator at 6 and its last action row at 5.
  const int lastRow =
      FirstBlockRow(model, s, row.outcome) + RolesWithActions::BlockRows(*model.Outcome(s, row.outcome)) - 2;
  if (i != lastRow) return height;
  // With actions of 51 in all, an outcome needing 80 and a last row of 30, that row becomes 30 +
  // 80 - 51 = 59.
  return height + OutcomeHeight(model, s, row.outcome) - ActionsHeight(model, s, row.outcome);
}

int CWeeklyRolesActionsGrid::SectionHeight(const RolesWithActions& model, int s) {
  const CWeekRole* role = model.Role(s);
  // Starts with the blank row that closes the section. Each outcome then adds its own height, its
  // separator and 2 for the two lines between rows: 40 for the blank row and one outcome of 80
  // make 40 + 80 + 2 + 2 = 124. A section without a role has just the blank row, unless the title
  // needs more.
  int height = GetLinesHeight(s, kOutcome, 2);
  for (int k = 0; role && k < role->GetOutcomeCount(); ++k) height += OutcomeHeight(model, s, k) + kSeparatorHeight + 2;
  return std::max(height, CalcItemHeight(s, kRole, 0, 2));
}

int CWeeklyRolesActionsGrid::GetItemHeight(int s, int c, int i) {
  const auto model = Model();
  if (!model) return 0;
  switch (c) {
    case kLeftEdge:
    case kRole:
    case kRightEdge: return SectionHeight(*model, s);
    case kActionNumber:
    case kAction: return ActionRowHeight(*model, s, i);
    default:
      if (i % 2 == 1) return kSeparatorHeight;
      if (model->Outcome(s, i / 2)) return OutcomeHeight(*model, s, i / 2);
      // The blank row after the last outcome, as high as the Closing row of the action columns.
      return GetLinesHeight(s, kOutcome, 2);
  }
}

std::optional<QString> CWeeklyRolesActionsGrid::GetItemText(int s, int c, int i, bool forEdit) {
  const auto model = Model();
  if (!model) return std::nullopt;
  return CellText(model->Text(s, RoleOf(c), i, Display(), forEdit));
}

ColorRef CWeeklyRolesActionsGrid::GetItemBkColor(int s, int c, int i) {
  const auto model = Model();
  return model ? model->Color(s, RoleOf(c), i) : kPaletteWhite;
}

bool CWeeklyRolesActionsGrid::IsItemEnabled(int s, int c, int i) {
  const auto model = Model();
  return !model || model->Enabled(s, RoleOf(c), i);
}

int CWeeklyRolesActionsGrid::OnItemMenu(int s, int c, int i, const QRect& cell) {
  auto model = Model();
  if (!model) return 0;
  // Ignored ends quietly; any other refusal doubles as the id of the string shown to the user.
  const RolesWithActions::Refusal refusal = model->NumberRefusal(s, RoleOf(c), i);
  if (refusal == RolesWithActions::Refusal::Ignored) return 0;
  if (refusal != RolesWithActions::Refusal::None) {
    velm::ScreenUi().Message(std::string(velm::strings::Load(static_cast<int>(refusal))), {}, velm::MessageButtons::Ok);
    return 0;
  }
  const int chosen = model->TrackNumberMenu(s, RoleOf(c), i, velm::ScreenMenus(), CentreOf(cell));
  // A choice outside 1 to kLastNumber changes nothing and reports 0.
  if (chosen < 1 || chosen > kLastNumber) return 0;
  model->ApplyNumber(s, RoleOf(c), i, chosen);
  RefreshAll();
  return chosen;
}

void CWeeklyRolesActionsGrid::OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit*) {
  auto model = Model();
  if (!model) return;
  switch (model->EndEdit(s, RoleOf(c), i, text->toStdString(), Display())) {
    case RolesWithActions::Change::None: return;
    // A changed height moves every column of the section.
    case RolesWithActions::Change::Cell: GetGrid()->RefreshFrom(s, 0); break;
    case RolesWithActions::Change::All: RefreshAll(); break;
  }
  // An edit that changed nothing has returned by now, so the block outcomes are renewed just for
  // real changes.
  RenewBlockOutcomes();
}
