/*
 * Describes the main menu as a tree of plain values and the keyboard shortcuts as a separate list.
 * Each table is built on the first call for it, and later calls return the same one. The frame
 * walks the tree to make its menus, then matches the shortcuts to the resulting actions by command
 * id. The id is thus all that ties an item, its keys and its handler together.
 */
#include "shell/menu_tree.h"

#include "core/command_ids.h"

namespace {

// Here checked means an item that can carry a tick and starts with one; the frame later sets the
// tick from the command's state. The braces fill MenuEntry by position, so these three makers must
// change together with its fields.
MenuEntry Item(std::string text, int id, bool checked = false) {
  return {MenuEntry::Kind::Command, std::move(text), id, checked, {}};
}

// The frame reads only the kind of a separator, so its empty text and zero id go unused.
MenuEntry Separator() { return {MenuEntry::Kind::Separator, {}, 0, false, {}}; }

// Children may be popups themselves, to any depth, because the frame builds them by recursion. A
// popup has no command of its own, hence the zero id.
MenuEntry Popup(std::string text, std::vector<MenuEntry> children) {
  return {MenuEntry::Kind::Popup, std::move(text), 0, false, std::move(children)};
}

std::vector<MenuEntry> BuildMainMenu() {
  // In a label, & marks the letter that picks the item from the keyboard, and the text after \t is
  // only shown. "&New...\tCtrl+N" displays Ctrl+N, but the key works because MainAccelerators
  // lists it for kFileNew, so a changed key must be changed in both places. An id should stand
  // here once, as the frame keeps just one action for each.
  return {
      Popup("&File",
            {Item("&New...\tCtrl+N", command::kFileNew), Item("&Open...\tCtrl+O", command::kFileOpen), Separator(),
             Popup("&Import", {Item("&Project...", command::kImportProject), Item("&Area of Management...", command::kImportArea),
                               Item("A to &Z...", command::kImportAToZ), Item("&VELM Block...", command::kImportBlock)}),
             Popup("&Export", {Item("&Project...", command::kExportProject), Item("Project &w/o Game Plan...", command::kExportProjectWithoutGamePlan),
                               Item("&Area of Management...", command::kExportArea), Item("A to &Z...", command::kExportAToZ),
                               Item("&Microsoft Project File...", command::kExportMicrosoftProject), Separator(),
                               Item("&Wendrel(kvx) Backup...", command::kBackupCopy), Item("W&endrel(kvx) Private...", command::kPrivateCopy)}),
             Separator(), Item("&Save", command::kSave), Separator(), Item("Print VELM &Jr.", command::kPrintVelmJr, true),
             Popup("&Print", {Item("&Print Screen...\tCtrl+P", command::kPrintScreen), Item("Print &Section...", command::kPrintSection)}),
             Item("Print Set&up...", command::kPrintSetup), Separator(), Item("E&xit", command::kExit)}),
      Popup("&Edit", {Item("&Undo\tCtrl+Z", command::kUndo), Separator(), Item("Cu&t\tCtrl+X", command::kCut),
                      Item("&Copy\tCtrl+C", command::kCopy), Item("&Paste\tCtrl+V", command::kPaste), Item("&Delete\tDel", command::kDelete),
                      Item("Select &All\tCtrl+A", command::kSelectAll), Separator(), Item("&Find...\tCtrl+F", command::kFind), Separator(),
                      Item("&Text Settings...", command::kTextSettings), Separator(), Item("&Large Fonts ", command::kLargeJournalFonts)}),
      Popup("&Special", {Item("Play &Sounds", command::kPlaySounds, true), Separator(),
                         Item("Palm Desktop &Synchronization...", command::kPalmDesktopUser)}),
      Popup("&Go",
            {Popup("&Daily", {Item("&Capture", command::kGoDailyCapture), Item("C&reate", command::kGoDailyCreate), Item("&Schedule", command::kGoDailySchedule)}),
             Popup("&Weekly",
                   {Item("&Capture", command::kGoWeeklyCapture),
                    Popup("Ro&les ", {Item("&Roles Capture w/Actions", command::kGoWeeklyRolesWithActions), Item("Roles &Capture", command::kGoWeeklyRoles)}),
                    Item("Cr&eate", command::kGoWeeklyCreate), Item("C&ommit", command::kGoWeeklyCommit), Item("&Schedule", command::kGoWeeklySchedule), Item("C&elebrate", command::kGoWeeklyCelebrate)}),
             Item("&Monthly", command::kGoMonthly), Separator(), Item("D&riving Force", command::kGoDrivingForce), Item("More &Fulfillment", command::kGoMoreFulfillment),
             Separator(),
             Popup("&Project", {Item("&Must Outcome", command::kGoProjectMustOutcome), Item("&Capture", command::kGoProjectCapture), Item("C&reate", command::kGoProjectCreate),
                                Popup("C&ommit", {Item("&Days", command::kGoProjectCommitDays), Item("&Weeks", command::kGoProjectCommitWeeks), Separator(),
                                                  Item("&Game Plan", command::kGoProjectGamePlan)}),
                                Item("&Schedule", command::kGoProjectSchedule), Item("C&elebrate", command::kGoProjectCelebrate)}),
             Popup("&ZUVI", {Item("&Personal", command::kGoZuviPersonal), Item("P&rofessional", command::kGoZuviProfessional), Item("&Company", command::kGoZuviCompany)}),
             Separator(), Popup("&Journal", {Item("&Entry", command::kGoJournalEntry), Item("&Contents", command::kGoJournalContents)}),
             Popup("C&ommunication", {Item("&A to Z", command::kGoAToZ), Item("&Communication Log", command::kGoCommunicationLog)}), Separator(),
             Popup("&Enterprise Velm Screen", {Item("&Master Commit Screen", command::kGoMasterCommit), Item("&Key Results Tracking", command::kGoKeyResultsTracking),
                                               Item("&Leverage Master", command::kGoLeverageMaster),
                                               Item("Key &Result Monthly Overview", command::kGoKeyResultsOverview)}),
             Separator(), Item("Decision Ma&ker", command::kGoDecisionMaker), Item("Windows of O&pportunity", command::kGoOpportunity)}),
      Popup("&Help", {Item("&About Velm Wendrel...", command::kAbout), Item("&Help...", command::kHelp),
                      Item("&Weekly Planning Process...", command::kWeeklyProcess),
                      Item("Decision Making &Model...", command::kDecisionMakingModel),
                      Item("&5 Master Steps...", command::kMasterSteps)}),
  };
}

}  // namespace

const std::vector<MenuEntry>& MainMenu() {
  // Initializer lists copy their elements, so every nested level is copied while the tree is
  // built. Doing it once avoids repeating that, and the returned reference stays valid until the
  // program ends.
  static const std::vector<MenuEntry> menu = BuildMainMenu();
  return menu;
}

// All the keys of one entry run the same command, as Ctrl+C and Ctrl+Ins both copy. A key must not
// appear in two entries: Qt finds a shortcut shared by two actions of one window ambiguous and
// triggers neither. An id without a menu item is allowed, as with F1, because the frame then makes
// an action for the keys alone.
const std::vector<Accelerator>& MainAccelerators() {
  static const std::vector<Accelerator> accelerators{
      {command::kSelectAll, {"Ctrl+A"}},
      {command::kCopy, {"Ctrl+C", "Ctrl+Ins"}},
      {command::kFind, {"Ctrl+F"}},
      {command::kFileNew, {"Ctrl+N"}},
      {command::kFileOpen, {"Ctrl+O"}},
      {command::kPrintScreen, {"Ctrl+P"}},
      {command::kFileSave, {"Ctrl+S"}},
      {command::kPaste, {"Ctrl+V", "Shift+Ins"}},
      {command::kCut, {"Ctrl+X", "Shift+Del"}},
      {command::kUndo, {"Ctrl+Z", "Alt+Backspace"}},
      {command::kDelete, {"Del"}},
      {command::kHelpOnScreen, {"F1"}},
  };
  return accelerators;
}
