/*
 * Builds the main window and routes its commands. Menu entries and shortcuts become actions keyed
 * by command id, and a triggered action goes to RunCommand, which offers the id to the focused
 * widget, then to the frame's handlers_ table, then to the application, and stops at the first
 * that knows it. UpdateCommandStates asks along the same route to grey and tick the actions.
 * Settings and placement are read in the constructor and written back in closeEvent, before the
 * save that can still keep the window open.
 */
#include "shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QTimer>

#include "categories/screens/zuvi_print_options_dlg.h"
#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "platform/qt/dialog_owner.h"
#include "platform/qt/qt_ui.h"
#include "framework/screen_services.h"
#include "planners/screens/weekly_process_dlg.h"
#include "decisions/screens/decision_dialogs.h"
#include "resources/string_table.h"
#include "shell/about_dialogs.h"
#include "shell/edit_commands.h"
#include "shell/find_dlg.h"
#include "shell/fixed_palette.h"
#include "shell/help_viewer.h"
#include "shell/menu_tree.h"
#include "shell/palm_user_dlg.h"
#include "shell/print_dialogs.h"
#include "shell/print_kinds.h"
#include "shell/program_icons.h"
#include "shell/screen_address.h"
#include "shell/screen_table.h"
#include "shell/velm_view.h"

namespace {


constexpr int kBackupWatchMs = 50;
// The help's first width beside the screens: a page reads well at it.
constexpr int kHelpWidth = 400;

// OnUpdateCommand calls a handler's enabled test without looking whether it is set, and an empty
// std::function throws when called, so a command that is always available still needs this.
bool Always() { return true; }
bool Never() { return false; }

const char* const kPlacementFlags = "Window Placement Flags";
const char* const kPlacementShowCommand = "Window Placement Show Command";
const char* const kPlacementLeft = "Window Placement Rect Left";
const char* const kPlacementTop = "Window Placement Rect Top";
const char* const kPlacementRight = "Window Placement Rect Right";
const char* const kPlacementBottom = "Window Placement Rect Bottom";

}  // namespace

// Goes through the view's top-level window, so it also gives nullptr while the view sits in a
// window of another class.
CMainFrame* GetMainFrame() {
  CVELMView* view = GetVELMView();
  return view ? qobject_cast<CMainFrame*>(view->window()) : nullptr;
}

// Members are built in the order the class declares them: qtPrintDialogs_ must stay ahead of
// printDialogs_, which takes its pointer. The view is made before the command maps exist, so its
// constructor must not look up or run commands on the frame it is given.
CMainFrame::CMainFrame(CVELMDoc& doc, velm::Profile& profile, velm::Ui& ui, QWidget* parent)
    : QMainWindow(parent),
      doc_(doc),
      profile_(profile),
      ui_(ui),
      view_(new CVELMView(doc, *this)),
      qtPrintDialogs_(std::make_unique<QtPrintDialogs>()),
      printDialogs_(qtPrintDialogs_.get()),
      backupWatch_(new QTimer(this)) {
  setObjectName("mainFrame");
  setWindowIcon(program_icons::ProgramIcon());
  CVELMDoc::SetMainWindowDocument(&doc_);
  velm::SetMainWindow(this);
  view_->setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);
  setCentralWidget(view_);
  // Each top entry is taken as a popup: only its text and children are read, so a Command placed
  // at this level would become an empty menu.
  for (const MenuEntry& entry : MainMenu()) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(entry.text));
    BuildMenu(*menu, entry.children);
  }
  // Needs the menus to be built: it gives the keys to the actions they registered. Run first, it
  // would register actions of its own, and the menu items for the same ids would then be left out
  // of actions_.
  AddAccelerators();
  AddHandlers();
  menuBar()->installEventFilter(this);
  setAcceptDrops(true);
  // The print commands depend on the shown screen and the edit commands on the focused widget, so
  // a change of either refreshes the states.
  connect(view_, &CVELMView::addressChanged, this, &CMainFrame::UpdateCommandStates);
  connect(qApp, &QApplication::focusChanged, this, &CMainFrame::UpdateCommandStates);
  backupWatch_->setInterval(kBackupWatchMs);
  connect(backupWatch_, &QTimer::timeout, this, [this] {
    if (doc_.CheckBackup()) backupWatch_->stop();
  });
  // Settings are read before the closing UpdateCommandStates, whose ticks show them. The placement
  // comes after the menus, because the menu bar's height counts in the minimum size.
  ReadSettings();
  RestorePlacement();
  CreatePalette();
  UpdateTitle();
  UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
  // Children lose the focus as they go; the frame's handlers are gone by then.
  disconnect(qApp, nullptr, this, nullptr);
  // Another document may have been registered since; only this frame's own is cleared.
  if (CVELMDoc::GetDoc() == &doc_) CVELMDoc::SetMainWindowDocument(nullptr);
  velm::ForgetMainWindow(this);
}

void CMainFrame::BuildMenu(QMenu& menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    switch (entry.kind) {
      case MenuEntry::Kind::Separator:
        menu.addSeparator();
        break;
      case MenuEntry::Kind::Popup:
        BuildMenu(*menu.addMenu(QString::fromStdString(entry.text)), entry.children);
        break;
      case MenuEntry::Kind::Command:
        AddCommandAction(&menu, QString::fromStdString(entry.text), entry.id, entry.checked);
        break;
    }
  }
  // The recursion connects every submenu too, so the states are refreshed just before a menu of
  // any level opens.
  connect(&menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
}

// The checked flag makes the action both checkable and ticked at the start; UpdateCommandStates
// then decides the tick. Without a menu the action is owned by the frame and added to it, since a
// shortcut works only for an action that belongs to a widget.
QAction* CMainFrame::AddCommandAction(QMenu* menu, const QString& text, int commandId, bool checked) {
  QAction* action = menu ? menu->addAction(text) : new QAction(text, this);
  if (!menu) addAction(action);
  action->setData(commandId);
  action->setCheckable(checked);
  action->setChecked(checked);
  // The frame sets check marks itself; Qt must not toggle them on a click.
  connect(action, &QAction::triggered, this, [this, action, commandId] {
    // Puts back the tick Qt has just flipped, then lets the command change it. With sounds on, the
    // click unticks the item, this ticks it again, the handler sets playSounds_ to 0, and the
    // refresh in OnCommand unticks it for good.
    action->setChecked(StateOf(commandId).checked);
    RunCommand(commandId);
  });
  // The map keeps the first action of an id. A second menu item with the same id would still run
  // its command but would not be refreshed.
  actions_.emplace(commandId, action);
  return action;
}

void CMainFrame::AddAccelerators() {
  for (const Accelerator& accelerator : MainAccelerators()) {
    QAction* action = actionFor(accelerator.id);
    // A command with no menu item, such as kFileSave or kHelpOnScreen, gets an action on the frame
    // just to carry its keys.
    if (!action) action = AddCommandAction(nullptr, {}, accelerator.id, false);
    QList<QKeySequence> keys;
    for (const std::string& key : accelerator.keys) keys << QKeySequence(QString::fromStdString(key));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

QAction* CMainFrame::actionFor(int commandId) const {
  const auto found = actions_.find(commandId);
  return found == actions_.end() ? nullptr : found->second;
}

// Gives nullptr both when nothing has the focus and when the focused widget takes no commands.
CommandTarget* CMainFrame::FocusedCommandTarget() const {
  return dynamic_cast<CommandTarget*>(QApplication::focusWidget());
}

// Must ask the targets in the same order as RunCommand, or an item would show the state of one
// target and run the command of another.
CommandState CMainFrame::StateOf(int commandId) {
  CommandState state;
  for (CommandTarget* target : {FocusedCommandTarget(), static_cast<CommandTarget*>(this), application_}) {
    if (target && target->OnUpdateCommand(commandId, state)) return state;
  }
  return {};
}

void CMainFrame::RunCommand(int commandId) {
  for (CommandTarget* target : {FocusedCommandTarget(), static_cast<CommandTarget*>(this), application_}) {
    CommandState state;
    if (!target || !target->OnUpdateCommand(commandId, state)) continue;
    // The first target that knows the command settles it: if it is disabled there, the later
    // targets are not asked.
    if (state.enabled) target->OnCommand(commandId);
    return;
  }
}

void CMainFrame::UpdateCommandStates() {
  for (const auto& [commandId, action] : actions_) {
    const CommandState state = StateOf(commandId);
    action->setEnabled(state.enabled);
    // An item can start out not checkable, as kLargeJournalFonts does. It becomes checkable the
    // first time its state is checked and stays so, which lets a later refresh untick it.
    if (action->isCheckable() || state.checked) {
      action->setCheckable(true);
      action->setChecked(state.checked);
    }
  }
}

bool CMainFrame::OnUpdateCommand(int commandId, CommandState& state) {
  const auto found = handlers_.find(commandId);
  if (found == handlers_.end()) return false;
  state.enabled = found->second.enabled();
  // A handler without a checked test, given as nullptr, is reported as unticked.
  state.checked = found->second.checked ? found->second.checked() : false;
  return true;
}

void CMainFrame::OnCommand(int commandId) {
  const auto found = handlers_.find(commandId);
  if (found != handlers_.end()) found->second.run();
  // Comes after the handler, which may have changed a setting or the shown screen that other
  // commands' states depend on.
  UpdateCommandStates();
}

// The first handler added for an id wins; emplace drops a later one without a word.
void CMainFrame::AddHandler(int commandId, Handler handler) { handlers_.emplace(commandId, std::move(handler)); }

void CMainFrame::AddHandlers() {
  AddFileHandlers();
  AddExchangeHandlers();
  AddEditHandlers();
  AddGoHandlers();
  AddPrintHandlers();
  AddHandler(command::kPlaySounds,
             {Always, [this] { return playSounds_ != 0; }, [this] { playSounds_ = playSounds_ ? 0 : 1; }});
  AddHandler(command::kPalmDesktopUser, {Always, nullptr, [this] { view_->ChoosePalmUser(PalmUserChoosers()); }});
  AddHelpHandlers();
  AddHandler(command::kMasterSteps, {Always, nullptr, [this] { CMasterStepsDlg(this).exec(); }});
  AddHandler(command::kWeeklyProcess, {Always, nullptr, [this] { CWeeklyProcessDlg(this).exec(); }});
  AddHandler(command::kDecisionMakingModel, {Always, nullptr, [this] { ShowDecisionHelp(this, DecisionHelp::Model); }});
}

void CMainFrame::AddHelpHandlers() {
  AddHandler(command::kHelp, {Always, nullptr, [this] {
                                // Marks the current screen as already dealt with, so
                                // FollowScreenInHelp leaves the contents page up until the user
                                // goes to another screen.
                                helpScreen_ = {view_->group(), view_->screen()};
                                help().ShowContents();
                              }});
  AddHandler(command::kHelpOnScreen, {Always, nullptr, [this] { ShowHelpOnScreen(); }});
  connect(view_, &CVELMView::addressChanged, this, &CMainFrame::FollowScreenInHelp);
}

// Calling this makes the viewer, so code that only asks whether the help is open tests help_
// itself, as FollowScreenInHelp does.
CHelpViewer& CMainFrame::help() {
  if (!help_) {
    help_ = new CHelpViewer(this);
    addDockWidget(Qt::RightDockWidgetArea, help_);
    // A dock takes a width only once the window has laid it out.
    QTimer::singleShot(0, this, [this] { resizeDocks({help_}, {kHelpWidth}, Qt::Horizontal); });
  }
  return *help_;
}

void CMainFrame::ShowHelpOnScreen() {
  helpScreen_ = {view_->group(), view_->screen()};
  help().ShowScreen(view_->group(), view_->screen());
}

void CMainFrame::FollowScreenInHelp() {
  if (!help_ || !help_->isVisible()) return;
  // Only group and screen are compared: a new date, or the same address sent again, leaves the
  // reader's page alone.
  if (helpScreen_ != std::pair(view_->group(), view_->screen())) ShowHelpOnScreen();
}

void CMainFrame::RefreshScreen() { view_->GoTo(view_->group(), view_->screen(), view_->date()); }

void CMainFrame::AddFileHandlers() {
  // The menu's Save and Ctrl+S are two commands: kSave hands the current path to OnSaveDocument,
  // while kFileSave calls FileSave and then renews the title.
  AddHandler(command::kSave, {Always, nullptr, [this] { doc_.OnSaveDocument(doc_.path()); }});
  AddHandler(command::kFileSave, {Always, nullptr, [this] {
                                        doc_.FileSave();
                                        UpdateTitle();
                                      }});
  AddHandler(command::kBackupCopy, {Always, nullptr, [this] { doc_.ExportBackup(); }});
  AddHandler(command::kPrivateCopy, {Always, nullptr, [this] { doc_.ExportPrivate(); }});
  AddHandler(command::kExportAToZ, {Always, nullptr, [this] { doc_.GetContactList().ExportCsv(ui_); }});
  AddHandler(command::kImportAToZ, {Always, nullptr, [this] {
                                      if (doc_.GetContactList().ImportCsv(ui_)) RefreshScreen();
                                    }});
  // Goes through close() so that closeEvent still writes the settings and a failed save can keep
  // the program open.
  AddHandler(command::kExit, {Always, nullptr, [this] { close(); }});
}

void CMainFrame::AddEditHandlers() {
  for (const int commandId : {command::kUndo, command::kCut, command::kCopy, command::kPaste, command::kDelete,
                              command::kSelectAll}) {
    // The focused widget is looked up each time the command is tested or run, not when the handler
    // is added. The id is captured by value because the loop variable is gone by then.
    AddHandler(commandId, {[commandId] { return EditCommandEnabled(QApplication::focusWidget(), commandId); },
                           nullptr, [commandId] { RunEditCommand(QApplication::focusWidget(), commandId); }});
  }
  AddHandler(command::kFind, {Always, nullptr, [this] {
                                doc_.ShowFindDialog([] { return std::make_unique<QtFindDialog>(); });
                              }});
  AddHandler(command::kTextSettings, {Never, nullptr, [] {}});
  AddHandler(command::kLargeJournalFonts, {[this] { return view_->screen() == screen::kJournalEntry; },
                                           [this] { return largeJournalFonts_ != 0; },
                                           [this] {
                                             // Flipped before the address is sent again, so
                                             // whatever reads largeJournalFonts() on the way sees
                                             // the new value.
                                             largeJournalFonts_ = largeJournalFonts_ ? 0 : 1;
                                             view_->GoTo(group::kJournal, screen::kJournalEntry, doc_.dailyDate);
                                           }});
}

void CMainFrame::AddGoHandlers() {
  for (const ScreenEntry& entry : ScreenTable()) {
    // Zero marks a screen that has no Go command.
    if (entry.goCommand == 0) continue;
    const ScreenEntry::Date date = entry.date;
    // Captures which date to use rather than the date itself; the document's weekly or daily date
    // is read when the command runs.
    AddHandler(entry.goCommand, {Always, nullptr, [this, group = entry.group, screen = entry.screen, date] {
                                   view_->GoTo(group, screen,
                                               date == ScreenEntry::Date::Weekly ? doc_.weeklyDate : doc_.dailyDate);
                                 }});
  }
}

void CMainFrame::AddPrintHandlers() {
  AddHandler(command::kPrintScreen, {[this] { return CanPrintScreen(view_->group(), view_->screen()); }, nullptr,
                                     [this] {
                                       // PrintWith sends kPrint along the command route, which
                                       // starts at whatever has the focus, so the focus is moved
                                       // first. The ZUVI option must be in the document before the
                                       // printing starts.
                                       view_->FocusBars();
                                       AskZuviPrintOption();
                                       PrintWith(PrintScreenKind(view_->group(), view_->screen()));
                                     }});
  AddHandler(command::kPrintSection, {[this] { return CanPrintSection(view_->group(), view_->screen()); }, nullptr,
                                      [this] { PrintWith(PrintSectionKind(view_->group())); }});
  AddHandler(command::kPrint, {[this] { return view_->group() != group::kHome; }, nullptr,
                               [this] { view_->Print(printer(), printDialogs_, printVelmJr_ != 0); }});
  AddHandler(command::kPrintDirect, {Always, nullptr, [this] { view_->Print(printer(), nullptr, printVelmJr_ != 0); }});
  AddHandler(command::kPrintSetup, {Always, nullptr, [this] { printDialogs_->SetUpPrinter(printer()); }});
  AddHandler(command::kPrintVelmJr, {Always, [this] { return printVelmJr_ != 0; }, [this] { TogglePrintVelmJr(); }});
}

// A ZUVI screen prints the columns chosen now, or those chosen last time.
void CMainFrame::AskZuviPrintOption() {
  const int mode = ZuviPrintOptionsMode(view_->group(), view_->screen());
  // Mode 0 means there is nothing to ask here. When the dialog gives no option, the old one stays
  // and the caller prints all the same.
  if (mode == 0) return;
  if (const std::optional<int> option = ZuviPrintOptionsDialogs().AskPrintOption(mode)) doc_.printOption = *option;
}

void CMainFrame::PrintWith(int kind) {
  // Set first, because the kPrint handler passes no kind to the view. Going through RunCommand
  // also keeps kPrint's own enabled test in force, so nothing is printed from the home group.
  view_->SetPrintKind(kind);
  RunCommand(command::kPrint);
}

void CMainFrame::TogglePrintVelmJr() {
  printVelmJr_ = printVelmJr_ ? 0 : 1;
  // The flag has already been flipped: string 18 tells that the mode is now on, 19 that it is off.
  ui_.Message(std::string(velm::strings::Load(printVelmJr_ ? 18 : 19)));
}

void CMainFrame::UpdateTitle() {
  setWindowTitle(QString::fromStdString(doc_.GetTitle()) + " - " + velm::kProgramTitle);
}

QSize CMainFrame::MinimumFrameSize() const {
  // Adds the menu bar so that the view itself keeps its 600 by 410: with a menu bar 22 high the
  // frame needs 600 by 432.
  return {kMinimumClientWidth, kMinimumClientHeight + menuBar()->sizeHint().height()};
}

void CMainFrame::ReadSettings() {
  // The fallbacks match the members' initial values. The settings are kept as ints, so a stored
  // number other than 0 or 1 counts as on and is written back unchanged unless the user toggles
  // it.
  playSounds_ = profile_.GetInt(velm::kSettingsSection, "Play Sounds", 1);
  largeFonts_ = profile_.GetInt(velm::kSettingsSection, "Large Fonts", 0);
  printVelmJr_ = profile_.GetInt(velm::kSettingsSection, "Print VELM Jr.", 0);
  largeJournalFonts_ = profile_.GetInt(velm::kSettingsSection, "Large Journal Fonts", 1);
}

void CMainFrame::WriteSettings() {
  profile_.WriteInt(velm::kSettingsSection, "Play Sounds", playSounds_);
  profile_.WriteInt(velm::kSettingsSection, "Large Fonts", largeFonts_);
  profile_.WriteInt(velm::kSettingsSection, "Print VELM Jr.", printVelmJr_);
  profile_.WriteInt(velm::kSettingsSection, "Large Journal Fonts", largeJournalFonts_);
}

void CMainFrame::RestorePlacement() {
  const QSize minimum = MinimumFrameSize();
  const QPoint origin = geometry().topLeft();
  const auto read = [this](const char* name, int fallback) {
    return profile_.GetInt(velm::kSettingsSection, name, fallback);
  };
  read(kPlacementFlags, 0);
  showCommand_ = read(kPlacementShowCommand, kShowNormal);
  const int left = read(kPlacementLeft, origin.x());
  const int top = read(kPlacementTop, origin.y());
  const int right = read(kPlacementRight, origin.x() + minimum.width());
  const int bottom = read(kPlacementBottom, origin.y() + minimum.height());
  // A stored size below the minimum is raised: left 100 and right 500 give 400, so the width
  // becomes 600. With nothing stored, the window keeps its origin and takes the minimum size.
  setGeometry(left, top, std::max(right - left, minimum.width()), std::max(bottom - top, minimum.height()));
}

void CMainFrame::SavePlacement() {
  // A maximized or minimized window saves the rectangle it would return to, so its ordinary size
  // survives.
  const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  // Maximized is tested first, so a window that is both is saved as maximized.
  const int show = isMaximized() ? kShowMaximized : isMinimized() ? kShowMinimized : kShowNormal;
  profile_.WriteInt(velm::kSettingsSection, kPlacementFlags, 0);
  profile_.WriteInt(velm::kSettingsSection, kPlacementShowCommand, show);
  profile_.WriteInt(velm::kSettingsSection, kPlacementLeft, normal.left());
  profile_.WriteInt(velm::kSettingsSection, kPlacementTop, normal.top());
  // Left plus width, not QRect::right(), which is one less. Left 100 and width 600 store 700, and
  // RestorePlacement gets 700 - 100 = 600 back; storing 699 would shrink the window by a pixel
  // each run.
  profile_.WriteInt(velm::kSettingsSection, kPlacementRight, normal.left() + normal.width());
  profile_.WriteInt(velm::kSettingsSection, kPlacementBottom, normal.top() + normal.height());
}

// The constructor has already set the ordinary geometry, so a maximized window has a size to
// return to. A stored value that is neither maximized nor minimized shows the window normally.
void CMainFrame::ShowAsPlaced() {
  if (showCommand_ == kShowMaximized) {
    showMaximized();
  } else if (showCommand_ == kShowMinimized) {
    showMinimized();
  } else {
    show();
  }
}

QPrinter& CMainFrame::printer() const {
  // A printer loads the print system, which most runs never use.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

// The timer asks CheckBackup every 50 ms and stops itself once that returns true.
void CMainFrame::WatchBackup() { backupWatch_->start(); }

void CMainFrame::CreatePalette() {
  palette_ = std::make_unique<CFixedPalette>();
  palette_->Create();
}

// From here on palette() gives nullptr.
void CMainFrame::DeletePalette() { palette_.reset(); }

void CMainFrame::closeEvent(QCloseEvent* event) {
  WriteSettings();
  SavePlacement();
  // A plan never saved or opened has no path: the document asks for one.
  const bool saved = doc_.path().empty() ? doc_.SaveModified() : doc_.OnSaveDocument(doc_.path());
  if (!saved) {
    event->ignore();
    return;
  }
  // Left until the close is certain, since after a refused close the window goes on being used.
  DeletePalette();
  event->accept();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // A press on the menu bar refreshes the shown screen, as a click on the
  // frame did, so its panes show the plan as it stands.
  if (watched == menuBar() && event->type() == QEvent::MouseButtonPress) {
    view_->GoTo(view_->group(), view_->screen(), view_->date());
  }
  // The press is passed on after the refresh, so the menu still opens.
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Without a handler no drag is accepted. Whether the URL is a local file is checked only at the
  // drop.
  if (fileDropHandler_ && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first URL counts: of three dropped files the first is opened, and a web link in first
  // place makes the drop do nothing.
  if (!fileDropHandler_ || urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  fileDropHandler_(urls.first().toLocalFile().toStdString());
  UpdateTitle();
}
