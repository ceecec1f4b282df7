/*
 * Turns capture lists and scheduled blocks into grid rows. A pane keeps no copy of the data: each
 * cell callback builds a short-lived list or outline over the current plan and page, so a change
 * in the plan shows at the next redraw, and without a plan or page the callbacks fall back to zero
 * rows, no text or white. Edits go straight through that object into the plan. Pop-ups first store
 * the rows or section they were opened on, then pass the chosen command to OnCommand, which reads
 * that stored state, changes the plan and renews the panes.
 */
#include "planners/capture_panes.h"

#include "framework/block_scheduler_dlg.h"
#include "framework/cell_grid.h"
#include "framework/screen_services.h"
#include "planners/calendar_commands.h"
#include "planners/palm_capture.h"

CItemListPane::CItemListPane(PageKind kind, PageItemList::Kind list, const char* title, std::vector<int> shownOn,
                             QWidget* parent)
    : CPlannerPagePane(kind, std::move(shownOn), parent), list_(list), title_(title) {
  SetEmptyLastRow(true);
}

bool CItemListPane::Create(const QRect& rect, QWidget* parent) {
  return CPlannerPane::Create(rect, parent, {SelectionMode::Cells}) &&
         AddColumn(QString::fromLatin1(title_), velm::ColumnWidth::Share(100), nullptr, velm::CellKind::Text, velm::CellClick::RichEdit, false);
}

void CItemListPane::BeforeShown() {
  if (list_ == PageItemList::Kind::Captures) ReadPalmUserIntoView();
}

// The result works on the plan and page it is given, so both must exist; callers test for nullopt.
// It is built for one call and not kept, as the page may change between calls.
std::optional<PageItemList> CItemListPane::List() const {
  Plan* plan = DocPlan();
  if (!plan || !page()) return std::nullopt;
  return PageItemList(*plan, *page(), list_);
}

// Without a page the pane must offer no rows at all, not even the empty last row meant for a new
// entry; the record count alone would not rule that out.
int CItemListPane::GetItemCount(int s, int c) { return page() ? CPlannerPane::GetItemCount(s, c) : 0; }

int CItemListPane::GetRecordCount(int, int) {
  const auto list = List();
  return list ? list->Count() : 0;
}

// A new capture gets room for two lines.
int CItemListPane::GetItemHeight(int s, int c, int i) {
  if (list_ == PageItemList::Kind::Captures && IsEmptyLastRow(s, c, i)) return GetLinesHeight(s, c, 2);
  return CPlannerPane::GetItemHeight(s, c, i);
}

std::optional<QString> CItemListPane::GetItemText(int, int, int i, bool) {
  const auto list = List();
  return list ? CellText(list->Text(i)) : std::nullopt;
}

// Follow-ups stand in the list but are not edited here, so they alone are disabled. Without a list
// the answer is true.
bool CItemListPane::IsItemEnabled(int, int, int i) {
  const auto list = List();
  return !list || !list->IsFollowUp(i);
}

ColorRef CItemListPane::GetItemBkColor(int, int, int i) {
  const auto list = List();
  return list ? list->Color(i) : kPaletteWhite;
}

bool CItemListPane::AddRecord(int, int, const QString& text) {
  auto list = List();
  return list && list->Add(text.toStdString());
}

bool CItemListPane::RemoveRecord(int, int, int i) {
  auto list = List();
  return list && list->Remove(i);
}

bool CItemListPane::ChangeRecord(int, int, int i, const QString& text) {
  auto list = List();
  return list && list->Change(i, text.toStdString());
}

// The rows are stored before the menu opens because OnCommand takes only a command id and reads
// them from menuRows_. Clearing first keeps rows of an earlier menu out of this command.
void CItemListPane::OnSelectionContextMenu(const std::vector<CCellSelection>& selection, const QRect& cell) {
  const auto list = List();
  if (!list) return;
  menuRows_.clear();
  for (const CCellSelection& selected : selection) menuRows_.push_back(selected.item);
  ViewPalmCaptureSource palm;
  OnCommand(TrackRowMenu(*list, CentreOf(cell), palm));
}

int CItemListPane::TrackRowMenu(const PageItemList& list, velm::MenuPoint at, velm::PalmCaptureSource& palm) {
  return list.TrackMenu(velm::ScreenMenus(), at, ShowNickNames(), &palm);
}

// A dismissed menu gives 0 and ends here. Palm imports branch off before the row command because
// they add entries and need no selected rows.
void CItemListPane::OnCommand(int commandId) {
  auto list = List();
  if (!list || commandId == 0) return;
  if (IsPalmCaptureCommand(commandId)) {
    ImportPalmMemos(commandId);
    return;
  }
  list->ApplyRowCommand(menuRows_, commandId);
  // The selection goes before the pane is renewed, since the command may have changed which entry
  // stands on a selected row number.
  GetGrid()->ClearSelection();
  AfterRowCommand();
}

void CItemListPane::AfterRowCommand() {
  Renew();
  RenewBlockOutcomes();
}

// No texts means nothing was read, so the page stays as it is and no completion is reported.
// List() is used untested because OnCommand, the one caller, has just found a list.
void CItemListPane::ImportPalmMemos(int commandId) {
  const auto texts = ReadPalmCaptureTexts(commandId);
  if (!texts) return;
  List()->AddAll(*texts);
  Renew();
  ReportPalmCaptureComplete();
}

COutlinePane::COutlinePane(PageKind kind, const char* title, int selectionMode, std::vector<int> shownOn,
                           QWidget* parent)
    : CPlannerPagePane(kind, std::move(shownOn), parent), title_(title), selectionMode_(selectionMode) {}

bool COutlinePane::Create(const QRect& rect, QWidget* parent) {
  return CPlannerPane::Create(rect, parent, {static_cast<SelectionMode>(selectionMode_), true, false}) &&
         AddColumn(QString::fromLatin1(title_), velm::ColumnWidth::Share(100), nullptr, velm::CellKind::Text, velm::CellClick::Select, false);
}

// Like the list pane's List(), nullopt without a plan or page; the section count then becomes 0
// and no cell is asked for.
std::optional<ScheduledOutline> COutlinePane::Outline() const {
  Plan* plan = DocPlan();
  if (!plan || !page()) return std::nullopt;
  return ScheduledOutline(*plan, *page());
}

int COutlinePane::GetSectionCount() {
  const auto outline = Outline();
  return outline ? outline->SectionCount() : 0;
}

int COutlinePane::GetItemCount(int s, int) {
  const auto outline = Outline();
  return outline ? outline->ItemCount(s) : 0;
}

// The block's row takes two lines at least, an action's one.
int COutlinePane::GetItemHeight(int s, int c, int i) { return CalcItemHeight(s, c, i, i == 0 ? 2 : 1); }

std::optional<QString> COutlinePane::GetItemText(int s, int, int i, bool) {
  const auto outline = Outline();
  return outline ? CellText(outline->Text(s, i)) : std::nullopt;
}

// The colour depends on the row number alone, so no outline is built for it; the page test only
// keeps an empty pane white.
ColorRef COutlinePane::GetItemBkColor(int, int, int i) { return page() ? ScheduledOutline::Color(i) : kPaletteWhite; }

// Both panes are renewed only when the scheduler reports true; a cancelled dialog leaves the
// display alone. Column and row are ignored, since the whole section stands for one block.
void COutlinePane::OnItemDoubleClick(int s, int, int) {
  auto outline = Outline();
  if (outline && outline->RunScheduler(s, BlockSchedulerDialogs())) AfterScheduling();
}

void COutlinePane::AfterScheduling() {
  Renew();
  RenewBlockOutcomes();
}

// The section is stored before the menu opens, for OnCommand to find. A dismissed menu needs no
// test here, as OnCommand ignores every id but the scheduler's.
void COutlinePane::OnItemContextMenu(int s, int, int, const QRect& cell) {
  if (!page()) return;
  menuSection_ = s;
  velm::PopupMenu menu;
  menu.items.push_back(velm::MenuItem::Command("Velm Block Scheduler...", kSchedulerCommand));
  OnCommand(velm::ScreenMenus().TrackPopup(menu, CentreOf(cell)));
}

void COutlinePane::OnCommand(int commandId) {
  if (commandId == kSchedulerCommand) OnItemDoubleClick(menuSection_, 0, 0);
}

CCapturePrintPane::CCapturePrintPane(PageKind kind, const char* title, QWidget* parent)
    : CPlannerPagePane(kind, {}, parent), title_(title) {}

bool CCapturePrintPane::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  hide();
  return AddColumn(QString::fromLatin1(title_), velm::ColumnWidth::Share(100), nullptr, velm::CellKind::Text, velm::CellClick::RichEdit, false);
}

// Section 0 holds the captured items, each further section a scheduled block.
int CCapturePrintPane::GetSectionCount() {
  Plan* plan = DocPlan();
  if (!plan || !page()) return 0;
  // The captures' section counts even when it is empty, so blocks start at section 1. With two
  // scheduled blocks there are 3 sections, and section 2 reads block 2 - 1 = 1 of the outline.
  // GetItemCount and GetItemText must keep the same shift.
  return 1 + ScheduledOutline(*plan, *page()).SectionCount();
}

int CCapturePrintPane::GetItemCount(int s, int) {
  Plan* plan = DocPlan();
  if (!plan || !page()) return 0;
  if (s == 0) return PageItemList(*plan, *page(), PageItemList::Kind::Captures).Count();
  return ScheduledOutline(*plan, *page()).ItemCount(s - 1);
}

std::optional<QString> CCapturePrintPane::GetItemText(int s, int, int i, bool) {
  Plan* plan = DocPlan();
  if (!plan || !page()) return std::nullopt;
  if (s == 0) return CellText(PageItemList(*plan, *page(), PageItemList::Kind::Captures).Text(i));
  return CellText(ScheduledOutline(*plan, *page()).Text(s - 1, i));
}

ColorRef CCapturePrintPane::GetItemBkColor(int s, int, int i) {
  return s == 0 || !page() ? kPaletteWhite : ScheduledOutline::Color(i);
}
