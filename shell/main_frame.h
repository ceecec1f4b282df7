#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/profile.h"
#include "platform/ui.h"
#include "shell/command_target.h"

class CFixedPalette;
class CHelpViewer;
class PrintDialogs;
class CVELMDoc;
class CVELMView;
class QAction;
class QMenu;
class QPrinter;
class QTimer;
struct MenuEntry;

// The program's one top-level window: the menus around the view, the user's
// settings and window placement, the sounds, and the commands that are not a
// screen's own.
class CMainFrame : public QMainWindow, public CommandTarget {
  Q_OBJECT

 public:
  static constexpr int kMinimumClientWidth = 600;
  static constexpr int kMinimumClientHeight = 410;
  // Show commands kept with the placement, as the profile has always held them.
  static constexpr int kShowNormal = 1;
  static constexpr int kShowMinimized = 2;
  static constexpr int kShowMaximized = 3;

  CMainFrame(CVELMDoc& doc, velm::Profile& profile, velm::Ui& ui, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // The application's commands come last on every command's route.
  void SetApplicationCommands(CommandTarget* application) { application_ = application; }
  // Tests answer the print dialogs themselves.
  void SetPrintDialogs(PrintDialogs* dialogs) { printDialogs_ = dialogs; }
  // Plan files dropped on the window are handed to this.
  void SetFileDropHandler(std::function<void(const std::string&)> handler) { fileDropHandler_ = std::move(handler); }

  // Sends a command along its route: the focused text-entry view, the frame,
  // the application. A command no target knows, or one greyed, does nothing.
  void RunCommand(int commandId);
  CommandState StateOf(int commandId);
  // Refreshes every menu item's enabled and checked state.
  void UpdateCommandStates();
  QAction* actionFor(int commandId) const;

  CVELMView* view() const { return view_; }
  // The printer every print uses, as Print Setup last left it.
  QPrinter& printer() const;
  // Shows the window as the saved placement says.
  void ShowAsPlaced();
  // The backup of a plan just opened is being written meanwhile: its
  // failure is told as soon as it is known.
  void WatchBackup();
  void UpdateTitle();
  // Sends the shown address again so the screens fetch what a command changed.
  void RefreshScreen();
  QSize MinimumFrameSize() const;
  // The help beside the screens, made the first time it is asked for.
  CHelpViewer& help();

  bool playSounds() const { return playSounds_ != 0; }
  bool largeFonts() const { return largeFonts_ != 0; }
  bool printVelmJr() const { return printVelmJr_ != 0; }
  bool largeJournalFonts() const { return largeJournalFonts_ != 0; }
  const CFixedPalette* palette() const { return palette_.get(); }
  velm::Profile& profile() const { return profile_; }

  bool OnUpdateCommand(int commandId, CommandState& state) override;
  void OnCommand(int commandId) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Handler {
    std::function<bool()> enabled;
    std::function<bool()> checked;
    std::function<void()> run;
  };

  void BuildMenu(QMenu& menu, const std::vector<MenuEntry>& entries);
  QAction* AddCommandAction(QMenu* menu, const QString& text, int commandId, bool checked);
  void AddAccelerators();
  void AddHandlers();
  void AddGoHandlers();
  void AddPrintHandlers();
  void AddFileHandlers();
  // File > Import and File > Export of projects, areas and the MPX file.
  void AddExchangeHandlers();
  void AddEditHandlers();
  void AddHelpHandlers();
  void ShowHelpOnScreen();
  // An open help follows the user to the page of each screen shown.
  void FollowScreenInHelp();
  void AddHandler(int commandId, Handler handler);
  CommandTarget* FocusedCommandTarget() const;

  void ReadSettings();
  void WriteSettings();
  void RestorePlacement();
  void SavePlacement();
  void CreatePalette();
  void DeletePalette();
  void AskZuviPrintOption();
  void PrintWith(int kind);
  void TogglePrintVelmJr();

  CVELMDoc& doc_;
  velm::Profile& profile_;
  velm::Ui& ui_;
  std::unique_ptr<CFixedPalette> palette_;
  int playSounds_ = 1;
  int largeFonts_ = 0;
  int printVelmJr_ = 0;
  int largeJournalFonts_ = 1;
  int showCommand_ = kShowNormal;
  CVELMView* view_;
  CommandTarget* application_ = nullptr;
  std::map<int, Handler> handlers_;
  std::map<int, QAction*> actions_;
  std::function<void(const std::string&)> fileDropHandler_;
  mutable std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PrintDialogs> qtPrintDialogs_;
  PrintDialogs* printDialogs_;
  QTimer* backupWatch_;
  CHelpViewer* help_ = nullptr;
  // The group and screen shown when the help last turned to a page.
  std::pair<int, int> helpScreen_;
};

// The program's main window, or nullptr while there is none; screens reach
// its sounds and settings through it.
CMainFrame* GetMainFrame();
