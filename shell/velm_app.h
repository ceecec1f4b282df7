#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/ui.h"
#include "shell/command_line.h"
#include "shell/command_target.h"
#include "shell/startup_services.h"

class CMainFrame;
class CVELMDoc;

// The program: the start order, the plan's location, and the File > New,
// File > Open, About and Print Setup commands.
class CVELMApp : public CommandTarget {
 public:
  CVELMApp(velm::Ui& ui, velm::Profile& profile, StartupServices& services);
  ~CVELMApp() override;
  CVELMApp(const CVELMApp&) = delete;
  CVELMApp& operator=(const CVELMApp&) = delete;

  // False when the program should end now (another copy runs, the user quit,
  // the plan could not be opened, or a print or unregister start is done).
  bool InitInstance(const std::vector<std::string>& arguments);
  // Decides which plan to open; false when the user chose Quit.
  bool LocatePlan(CommandLineInfo& info);

  void OnFileNew();
  void OnFileOpen();
  void OnAppAbout();
  // A plan file dropped on the main window: opened like File > Open.
  void OpenDroppedFile(const std::string& path);

  CMainFrame* mainFrame() const { return frame_.get(); }
  CVELMDoc& doc() const { return *doc_; }

  bool OnUpdateCommand(int commandId, CommandState& state) override;
  void OnCommand(int commandId) override;

 private:
  bool ProcessShellCommand(const CommandLineInfo& info, bool planFromProfile);
  bool StartWithNewPlan();
  bool StartWithPlan(const std::string& path);
  void CreateMainWindow();
  void ShowHomeScreen();
  bool OpenPlan(const std::string& path);

  velm::Ui& ui_;
  velm::Profile& profile_;
  StartupServices& services_;
  std::unique_ptr<CVELMDoc> doc_;
  std::unique_ptr<CMainFrame> frame_;
};
