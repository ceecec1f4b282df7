#pragma once

#include <QWidget>
#include <string>

#include "core/velm_doc.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"
#include "platform/dates.h"

class CHeaderStripWnd;
class CMainFrame;
class CWorkspaceWnd;
class PrintDialogs;
namespace velm::palm {
class PalmUserChooser;
}
class QPrinter;

// The one view of the main window: the top bar above the screen container,
// the keeper of the shown screen address (group, screen, date) and what the
// screens know of the program around them.
class CVELMView : public QWidget, public ScreenContext, public PlanRecordHolder {
  Q_OBJECT

 public:
  static constexpr velm::TimeSpan kAutosaveInterval = 15 * 60;

  CVELMView(CVELMDoc& doc, CMainFrame& frame);
  ~CVELMView() override;

  // Shows the screen at the address and tells every module; saves the plan
  // first when the last automatic save is more than 15 minutes old.
  void GoTo(int group, int screen, velm::Time date) override;
  // An edit still open in a screen belongs to the plan that went.
  void PlanReplaced() override;
  // The statement being typed, so a save or closing the program keeps it.
  void HandOverTypedText() override;

  CVELMDoc& Document() override { return doc_; }
  ScreenAddress Shown() const override { return {group_, screen_, date_}; }
  void RefreshScreen() override { GoTo(group_, screen_, date_); }
  const PalmUser& Palm() const override { return palm_; }
  const PalmUser& ReadPalmUser() override;
  // Command 3624: the user chosen now; none after Cancel, while the settings
  // keep the user chosen before for the next Palm screen.
  const PalmUser& ChoosePalmUser(velm::palm::PalmUserChooser& chooser);
  void PlaySound(int wave) override;
  bool LargeJournalFonts() const override;
  GroupRecord& RecordOf(int group) override;
  std::vector<QWidget*> GroupWindows(int group) override;
  // The project group shows the project the list made current, or shows
  // its changed name and weeks.
  void SetCurrentProject(int projectId) override;
  void ProjectModified() override;
  velm::ZuviChoice& Zuvi() override { return zuviChoice_; }
  const velm::ZuviChoice& zuviChoice() const { return zuviChoice_; }
  void SetLargeFonts(bool large);
  void FocusBars();

  int group() const { return group_; }
  int screen() const { return screen_; }
  velm::Time date() const { return date_; }
  int printKind() const { return printContext_.GetPrintKind(); }
  void SetPrintKind(int kind) { printContext_.SetPrintKind(kind); }
  // Prints the current group's pages of the chosen kind, on the paper of the
  // VELM Jr. forms when asked; the print dialog comes first unless direct.
  // The number of pages printed; 0 when cancelled or there are none.
  int Print(QPrinter& printer, PrintDialogs* dialogs, bool velmJr);
  // What a print queue calls the job: the plan's file name and the screen's title.
  QString PrintJobName() const;

  CHeaderStripWnd* headerStrip() const { return headerStrip_; }
  CWorkspaceWnd* workspace() const { return workspace_; }

  static bool IsLargeFonts();

 signals:
  void addressChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CVELMDoc& doc_;
  CMainFrame& frame_;
  CHeaderStripWnd* headerStrip_;
  CWorkspaceWnd* workspace_;
  velm::Time lastAutosave_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  velm::ZuviChoice zuviChoice_;
  PalmUser palm_;
  CPrintContext printContext_;
};

// The main window's view, or nullptr while there is none.
CVELMView* GetVELMView();
