/*
 * Keeps the address being shown and passes it to the header strip and the workspace, which do the
 * displaying. Changes of address go through GoTo, which also saves the plan from time to time.
 * Printing takes its pages from the workspace and runs them through one print context kept in the
 * view. The font size flag lives outside the view, so a new view starts with the size set last.
 */
#include "shell/velm_view.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <limits>

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/group_record.h"
#include "framework/module_wnd.h"
#include "framework/statement_edit.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "palm/palm_files.h"
#include "platform/clock.h"
#include "shell/group_table.h"
#include "shell/header_strip_wnd.h"
#include "shell/home_screen.h"
#include "shell/main_frame.h"
#include "shell/planner_notebook.h"
#include "shell/print_dialogs.h"
#include "shell/quick_capture_edit.h"
#include "shell/screen_address.h"
#include "shell/screen_table.h"
#include "shell/workspace_wnd.h"

namespace {

CVELMView* mainView = nullptr;
bool largeFonts = false;

bool IsKnownGroup(int group) { return group == group::kHome || FindGroup(group) != nullptr; }

// Gives the application font, doubled when large is true. A QFont is sized in points or in pixels,
// and pointSizeF is -1 for the latter: 9 points become 18, and a font set to 12 pixels becomes 24
// pixels.
QFont ScreenFont(bool large) {
  QFont font = QApplication::font();
  if (!large) return font;
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * 2);
  } else {
    font.setPixelSize(font.pixelSize() * 2);
  }
  return font;
}

}  // namespace

CVELMView* GetVELMView() { return mainView; }

bool CVELMView::IsLargeFonts() { return largeFonts; }

CVELMView::CVELMView(CVELMDoc& doc, CMainFrame& frame)
    : QWidget(&frame),
      doc_(doc),
      frame_(frame),
      headerStrip_(new CHeaderStripWnd(*this, this)),
      workspace_(new CWorkspaceWnd(*this, this)),
      lastAutosave_(velm::Now()) {
  setObjectName("velmView");
  mainView = this;
  SetTextColor(kPaletteBlack);
  SetTextFonts(ScreenFont(false), ScreenFont(true));
  velm::SetNavigator(this);
  doc_.AddRecordHolder(this);
  if (auto* home = dynamic_cast<CHomeScreen*>(workspace_->homeScreen())) doc_.SetQuickCapturePad(home->pad());
  // The workspace starts with group -1, so this first address counts as a change of group and
  // brings up the home screen.
  GoTo(group::kHome, -1, velm::GetToday());
  SetLargeFonts(largeFonts);
}

// The pad comes from the home screen, a child that is destroyed after this body has run, so the
// document must let go of it first. The global pointers are cleared only if they still name this
// view.
CVELMView::~CVELMView() {
  doc_.SetQuickCapturePad(nullptr);
  doc_.RemoveRecordHolder(this);
  if (mainView == this) mainView = nullptr;
  if (velm::GetNavigator() == this) velm::SetNavigator(nullptr);
}

void CVELMView::GoTo(int group, int screen, velm::Time date) {
  // An address outside the known groups would leave the old screen half shown.
  if (!IsKnownGroup(group)) return;
  // Stored before the save and the SetView calls, so code that asks Shown() during them gets the
  // new address.
  group_ = group;
  screen_ = screen;
  date_ = date;
  const velm::Time now = velm::Now();
  // The time moves on even when the plan has no path and nothing is saved. With the last save at
  // 1000, a call at 1900 does not save and one at 1901 does.
  if (now > lastAutosave_ + kAutosaveInterval) {
    if (!doc_.path().empty()) doc_.OnSaveDocument(doc_.path());
    lastAutosave_ = now;
  }
  headerStrip_->SetView(group, screen, date);
  workspace_->SetView(group, screen, date);
  // For this group the strip is told a second time, once the workspace has taken the address.
  if (group == group::kOpportunity) headerStrip_->SetView(group, screen, date);
  emit addressChanged();
}

void CVELMView::PlanReplaced() { CCellGrid::DropAllEdits(); }

// Asks only the widget with the keyboard focus. If that is no CStatementEdit, or nothing has the
// focus, the cast gives null and nothing is handed over.
void CVELMView::HandOverTypedText() {
  if (auto* editor = qobject_cast<CStatementEdit*>(QApplication::focusWidget())) editor->HandOver();
}

// The group must have a module window, because the pointer is used unchecked. The call makes the
// window if it does not exist yet.
GroupRecord& CVELMView::RecordOf(int group) { return *workspace_->moduleWindow(group)->record(); }

std::vector<QWidget*> CVELMView::GroupWindows(int group) {
  std::vector<QWidget*> windows;
  for (QWidget* window : {workspace_->banner(group), headerStrip_->bar(group)}) {
    if (window) windows.push_back(window);
  }
  return windows;
}

void CVELMView::SetCurrentProject(int projectId) { RecordOf(group::kProject).Show(projectId, RecordChange::Chosen); }

void CVELMView::ProjectModified() {
  GroupRecord& project = RecordOf(group::kProject);
  project.Show(project.id(), RecordChange::Modified);
}

namespace {

PalmUser PalmUserOf(const velm::palm::CPalmFiles& files) {
  return {files.HasPaths(), files.GetAddressPath(), files.GetDatebookPath(), files.GetMemopadPath()};
}

}  // namespace

// The reference returned is to palm_, so the next read or choice changes what an earlier caller
// holds.
const PalmUser& CVELMView::ReadPalmUser() {
  palm_ = PalmUserOf(velm::palm::CPalmFiles(frame_.profile()));
  return palm_;
}

const PalmUser& CVELMView::ChoosePalmUser(velm::palm::PalmUserChooser& chooser) {
  palm_ = PalmUserOf(velm::palm::CPalmFiles(frame_.profile(), chooser));
  return palm_;
}

void CVELMView::PlaySound(int wave) {
  if (frame_.playSounds()) velm::ScreenSounds().Play(wave);
}

bool CVELMView::LargeJournalFonts() const { return frame_.largeJournalFonts(); }

void CVELMView::SetLargeFonts(bool large) {
  largeFonts = large;
  workspace_->SetScreenFont(ScreenFont(large));
}

// A screen without an entry or a title leaves just the plan's title. Plan "A" on screen "B" gives
// "A - B".
QString CVELMView::PrintJobName() const {
  const ScreenEntry* shown = FindScreen(group_, screen_);
  const std::string title = shown ? shown->title : "";
  return QString::fromStdString(title.empty() ? doc_.GetTitle() : doc_.GetTitle() + " - " + title);
}

void CVELMView::FocusBars() {
  workspace_->setFocus();
  headerStrip_->setFocus();
}

void CVELMView::resizeEvent(QResizeEvent*) {
  headerStrip_->setGeometry(0, 0, width(), CHeaderStripWnd::kHeight);
  workspace_->setGeometry(0, CHeaderStripWnd::kHeight, width(), height() - CHeaderStripWnd::kHeight);
}

int CVELMView::Print(QPrinter& printer, PrintDialogs* dialogs, bool velmJr) {
  // The printer and its settings stay chosen; a page range is for one job.
  printer.setPrintRange(QPrinter::AllPages);
  // Clears the range of the job before, ahead of the dialog that may set a new one.
  printer.setFromTo(0, 0);
  printer.setDocName(PrintJobName());
  if (dialogs && !dialogs->ChoosePrinter(printer)) return 0;
  // The forms' paper wins over whatever the dialog chose.
  printer.setPageOrientation(velmJr ? QPageLayout::Landscape : QPageLayout::Portrait);
  SetPaperFormat(velmJr ? PaperFormat{7252.4995f, 5312.4995f, 0.5625f} : PaperFormat{9562.5f, 5999.9995f, 1.25f});
  // Puts the origin at the paper's corner instead of the printable area's.
  printer.setFullPage(true);
  printContext_.CreateFonts();
  // A chosen page range may reach past the pages printed at a time.
  const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  printContext_.SetPageLimit(range ? std::numeric_limits<int>::max() : CPrintContext::kPagesAtATime);
  // Counting uses the paper format, fonts and page limit set above, so it has to follow them.
  const int pageCount = workspace_->GetPageCount(printContext_);
  const int first = range ? printer.fromPage() : 1;
  // With 5 pages, a range of 2 to 9 prints 2 to 5 and returns 4. A range of 7 to 9 leaves first
  // above last and prints nothing.
  const int last = range ? std::min(printer.toPage(), pageCount) : pageCount;
  if (first > last) return 0;
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  for (int page = first; page <= last; ++page) {
    // Starting the painter already opens the first page.
    if (page > first) printer.newPage();
    painter.save();
    SetUpPrinterPainter(painter, printer);
    printContext_.SetPrinter(&painter, page);
    workspace_->PrintPage(printContext_);
    painter.restore();
  }
  // The context outlives this call but the painter does not, so the pointer must not stay behind.
  printContext_.SetPrinter(nullptr, 0);
  painter.end();
  return last - first + 1;
}
