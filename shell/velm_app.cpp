#include "shell/velm_app.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "platform/file_io.h"
#include "shell/about_dialogs.h"
#include "shell/main_frame.h"
#include "shell/screen_address.h"
#include "shell/velm_view.h"

namespace {

// A remembered plan is used only when it can be opened for reading and
// writing and saving it would not be refused. The open waits for nothing: a
// name that stands for a FIFO or a device by now, or a file another program
// holds, is not the plan.
bool CanOpenForReadAndWrite(const std::string& path) {
  if (!velm::IsWritableFile(path)) return false;
  const int descriptor = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

velm::FileDialogRequest PlanFileRequest() { return {"Velm Wendrel Files (*.kvx)|*.KVX||", ".KVX", "", "", false}; }

}  // namespace

CVELMApp::CVELMApp(velm::Ui& ui, velm::Profile& profile, StartupServices& services)
    : ui_(ui), profile_(profile), services_(services), doc_(std::make_unique<CVELMDoc>(ui, profile)) {}

CVELMApp::~CVELMApp() {
  // The frame refers to the document: it goes first.
  frame_.reset();
}

bool CVELMApp::InitInstance(const std::vector<std::string>& arguments) {
  if (services_.HandOverToRunningInstance()) return false;
  CommandLineInfo info = ParseCommandLine(arguments);
  const bool locating = info.command == ShellCommand::New;
  if (locating && !LocatePlan(info)) return false;
  // A print ends the start before any window would be seen: no splash.
  const bool printing = info.command == ShellCommand::Print || info.command == ShellCommand::PrintTo;
  // The plan is read while the splash and the main window are made.
  if ((info.command == ShellCommand::Open || printing) && !info.fileName.empty()) doc_->ReadAhead(info.fileName);
  services_.ShowSplash(info.showSplash && !printing);
  const bool planFromProfile = locating && info.command == ShellCommand::Open;
  if (!ProcessShellCommand(info, planFromProfile)) return false;
  services_.RegisterFileType();
  return true;
}

bool CVELMApp::LocatePlan(CommandLineInfo& info) {
  for (;;) {
    if (profile_.GetInt(velm::kSettingsSection, "Plan on disk", 0) != 0) {
      const std::string path = profile_.GetString(velm::kSettingsSection, "Plan path");
      if (!path.empty() && CanOpenForReadAndWrite(path)) {
        info.command = ShellCommand::Open;
        info.fileName = path;
        return true;
      }
    }
    switch (services_.RunStartupDialog()) {
      case StartupServices::StartupChoice::Quit:
        return false;
      case StartupServices::StartupChoice::Create:
        info.command = ShellCommand::New;
        return true;
      case StartupServices::StartupChoice::Open:
        if (const auto chosen = ui_.OpenFile(PlanFileRequest())) {
          info.command = ShellCommand::Open;
          info.fileName = *chosen;
          return true;
        }
        break;
    }
  }
}

bool CVELMApp::ProcessShellCommand(const CommandLineInfo& info, bool planFromProfile) {
  switch (info.command) {
    case ShellCommand::New:
      return StartWithNewPlan();
    case ShellCommand::Open:
      if (StartWithPlan(info.fileName)) return true;
      if (!planFromProfile) return false;
      // A remembered plan that cannot be read is reported once; the user then
      // chooses another plan instead of meeting the same message every start.
      {
        CommandLineInfo retry;
        retry.showSplash = false;
        profile_.WriteInt(velm::kSettingsSection, "Plan on disk", 0);
        if (!LocatePlan(retry)) return false;
        return ProcessShellCommand(retry, false);
      }
    case ShellCommand::Print:
    case ShellCommand::PrintTo:
      // The plan opens on the home screen, which prints no pages; then the start ends.
      StartWithPlan(info.fileName);
      return false;
    case ShellCommand::Unregister: {
      const bool removed = services_.UnregisterFileType();
      if (!info.runEmbedded) {
        ui_.Message(removed ? "Velm Wendrel has been unregistered." : "Velm Wendrel could not be unregistered.");
      }
      return false;
    }
    case ShellCommand::Dde:
      return false;
  }
  return false;
}

void CVELMApp::CreateMainWindow() {
  frame_ = std::make_unique<CMainFrame>(*doc_, profile_, ui_);
  frame_->SetApplicationCommands(this);
  frame_->SetFileDropHandler([this](const std::string& path) { OpenDroppedFile(path); });
}

bool CVELMApp::StartWithNewPlan() {
  CreateMainWindow();
  if (!doc_->FileNew()) {
    frame_.reset();
    return false;
  }
  ShowHomeScreen();
  return true;
}

bool CVELMApp::StartWithPlan(const std::string& path) {
  if (!frame_) CreateMainWindow();
  if (OpenPlan(path)) return true;
  frame_.reset();
  return false;
}

void CVELMApp::ShowHomeScreen() {
  if (!frame_) return;
  frame_->view()->GoTo(group::kHome, kDefaultScreen, velm::GetToday());
  frame_->UpdateTitle();
}

bool CVELMApp::OpenPlan(const std::string& path) {
  if (!doc_->OpenFile(path)) return false;
  if (frame_) frame_->WatchBackup();
  ShowHomeScreen();
  return true;
}

void CVELMApp::OnFileNew() {
  if (frame_) {
    ShowHomeScreen();
    frame_->view()->setFocus();
    frame_->view()->repaint();
  }
  if (doc_->FileNew()) ShowHomeScreen();
}

void CVELMApp::OnFileOpen() {
  const auto chosen = ui_.OpenFile(PlanFileRequest());
  if (!chosen) return;
  ShowHomeScreen();
  OpenPlan(*chosen);
}

void CVELMApp::OpenDroppedFile(const std::string& path) { OpenPlan(path); }

void CVELMApp::OnAppAbout() { CAboutDlg(frame_.get()).exec(); }

bool CVELMApp::OnUpdateCommand(int commandId, CommandState& state) {
  switch (commandId) {
    case command::kFileNew:
    case command::kFileOpen:
    case command::kAbout:
      state.enabled = true;
      return true;
    default:
      return false;
  }
}

void CVELMApp::OnCommand(int commandId) {
  switch (commandId) {
    case command::kFileNew:
      OnFileNew();
      break;
    case command::kFileOpen:
      OnFileOpen();
      break;
    case command::kAbout:
      OnAppAbout();
      break;
  }
}
