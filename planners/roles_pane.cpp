/*
 * Shows the pop-up of a Roles grid cell and runs what is chosen from it. OnItemContextMenu asks
 * the subclass for the menu kind, builds that menu and tracks it; RunCommand tries the pane's own
 * commands first and then hands the id to a short-lived RoleMenus over the same plan and week. The
 * answer decides between a refresh, the Create screen and nothing.
 */
#include "planners/roles_pane.h"

#include "core/velm_doc.h"
#include "core/week_page.h"
#include "framework/screen_services.h"
#include "framework/select_text_dlg.h"
#include "framework/text_list_dlg.h"
#include "shell/screen_address.h"

namespace {
constexpr int kRolesWithActionsScreen = 202;
constexpr int kCreateScreen = 203;
constexpr int kRolesScreen = 207;
}  // namespace

CRolesPane::CRolesPane(RoleMenus::Screen screen, int shownOn, QWidget* parent)
    : CPlannerPagePane(PageKind::Week, {shownOn}, parent), screen_(screen) {}

// The cast rests on the constructor asking for PageKind::Week. A null page stays null and can be
// tested as such.
CWeekPage* CRolesPane::week() const { return static_cast<CWeekPage*>(page()); }

void CRolesPane::OnItemContextMenu(int s, int c, int i, const QRect& cell) {
  Plan* plan = DocPlan();
  const MenuTarget target = MenuAt(s, c, i);
  // These checks also cover RunCommand, which dereferences the plan and the week without testing
  // them again.
  if (!plan || !week() || target.kind == MenuKind::None) return;
  const RoleMenus menus(*plan, *week(), screen_);
  velm::PopupMenu menu;
  switch (target.kind) {
    case MenuKind::Role: menu = menus.RoleMenu(s); break;
    case MenuKind::Outcome: menu = menus.OutcomeMenu(s, target.k, Display()); break;
    default: menu = menus.PurposeMenu(); break;
  }
  // A result of 0 runs nothing; the headings in the ZUVI area popups carry that id as well.
  if (const int chosen = velm::ScreenMenus().TrackPopup(menu, CentreOf(cell))) RunCommand(target, s, chosen);
}

// The numbered entries of each menu may take the ids of other menus'
// commands: a command counts for the menu it came from.
void CRolesPane::RunCommand(const MenuTarget& target, int s, int commandId) {
  if (RunGridCommand(target.kind, commandId)) return;
  RoleMenus menus(*DocPlan(), *week(), screen_);
  RoleListDialogs dialogs{SelectOutcomeDialogs(), OutcomeListDialogs(), SelectPurposeDialogs(), PurposeListDialogs()};
  RoleMenus::After after = RoleMenus::After::Nothing;
  switch (target.kind) {
    case MenuKind::Role: after = menus.RunRoleCommand(s, commandId); break;
    case MenuKind::Outcome: after = menus.RunOutcomeCommand(s, target.k, commandId, dialogs); break;
    default: after = menus.RunPurposeCommand(s, target.k, commandId, dialogs); break;
  }
  switch (after) {
    case RoleMenus::After::Nothing: break;
    case RoleMenus::After::Refresh:
      RefreshAll();
      RenewBlockOutcomes();
      break;
    case RoleMenus::After::GoToCreatePlan: GoTo(kCreateScreen); break;
  }
}

// The grid's own flags and the way to the other Roles screen.
bool CRolesPane::RunGridCommand(MenuKind kind, int commandId) {
  if (kind == MenuKind::Role && commandId == RoleMenus::kViewOutcomeList) {
    GoTo(kRolesScreen);
  } else if (kind == MenuKind::Role && commandId == RoleMenus::kViewRolesWithActions) {
    GoTo(kRolesWithActionsScreen);
  } else if (kind == MenuKind::Outcome && commandId == RoleMenus::kIndicators) {
    indicators_ = !indicators_;
    RefreshAll();
  } else if (kind == MenuKind::Outcome && commandId == RoleMenus::kNickNames) {
    // The subclass holds the nick name switch, whereas the indicators flag belongs to this pane
    // alone and needs no renewal beyond RefreshAll.
    ToggleNickNames();
    RefreshAll();
    RenewBlockOutcomes();
  } else {
    return false;
  }
  return true;
}

void CRolesPane::GoTo(int screen) const {
  // Does nothing while there is no navigator; date() carries the shown date over to the other
  // screen.
  if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group::kWeekly, screen, date());
}
