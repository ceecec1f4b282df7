/*
 * Connects a grid of action rows to a MasterPlan model that is fetched anew for each callback. A
 * cell's column number is first turned into a PlanColumn role, so the model never depends on where
 * a column stands. Changes follow one path: the model may refuse the row, then it applies the
 * edit, then cells are redrawn and OnContentChanged recomputes the totals where they can differ.
 * The context menu leaves its section, row and Palm categories in members, which OnCommand and
 * SendBlocksToPalm read afterwards. Printing reuses the column drawing and takes its totals from
 * the screen labels.
 */
#include "planners/create_grid.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "core/block_file.h"
#include "core/velm_doc.h"
#include "framework/by_when_dlg.h"
#include "framework/cell_grid.h"
#include "framework/duration_dlg.h"
#include "framework/move_block_dialog.h"
#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "framework/select_text_dlg.h"
#include "framework/text_list_dlg.h"
#include "palm/memo_export.h"
#include "palm/palm_messages.h"
#include "planners/calendar_commands.h"
#include "projects/project_list.h"
#include "resources/string_table.h"
#include "shell/main_frame.h"
#include "shell/velm_view.h"

namespace {

// The highest menu result OnItemMenu accepts as a number; anything above it changes nothing.
constexpr int kLastNumber = 600;
const QColor kStripShade(200, 200, 200);

struct ColumnLook {
  const char* title;
  int width;
  velm::CellKind cellType;
  velm::CellClick clickAction;
  // The widest text the column shows, which a fixed width must fit.
  const char* widest = "";
};

// A negative width is a fixed one in pixels, a positive one a share of the space left to the grid.
// Edge, which RoleOf also gives for an unknown column, becomes an untitled strip 4 wide.
ColumnLook LookOf(PlanColumn role) {
  constexpr auto kText = velm::CellKind::Text;
  constexpr auto kCheck = velm::CellKind::CheckBox;
  using act = velm::CellClick;
  switch (role) {
    case PlanColumn::Done: return {"M", -20, kCheck, act::Toggle};
    case PlanColumn::P: return {"P", -20, kCheck, act::Toggle};
    case PlanColumn::Leverage: return {"Lev", -30, kText, act::Edit, "Lev"};
    case PlanColumn::ByWhen: return {"Cmp", -30, kText, act::Dialog, "Cmp"};
    case PlanColumn::Duration: return {"Dur", -30, kText, act::Dialog, "99m"};
    case PlanColumn::Number: return {"Pri", -30, kText, act::Menu, "10*"};
    case PlanColumn::Action: return {"Action", 50, kText, act::RichEdit};
    case PlanColumn::Outcome: return {"Outcome", 25, kText, act::RichEdit};
    case PlanColumn::Purpose: return {"Purpose", 25, kText, act::RichEdit};
    case PlanColumn::Edge: break;
  }
  return {"", -4, kText, act::Select};
}

}  // namespace

CCreateGrid::CCreateGrid(std::vector<PlanColumn> columns, QWidget* parent)
    : CPlannerPane(parent), columns_(std::move(columns)) {}

bool CCreateGrid::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  const QFontMetrics metrics(font());
  for (const PlanColumn role : columns_) {
    const ColumnLook look = LookOf(role);
    // Fixed widths were made for a smaller font; they grow to fit.
    const QString widest = QString::fromLatin1(look.widest);
    // Only fixed columns with a sample text grow. If "99m" measures 25 pixels, Duration becomes
    // max(30, 25 + 12) = 37, held as -37 until the rule below turns the sign; the check box
    // columns have no sample and stay at 20.
    const int width = look.width < 0 && !widest.isEmpty()
                          ? -std::max(-look.width, metrics.horizontalAdvance(widest) + 12)
                          : look.width;
    const auto rule = width < 0 ? velm::ColumnWidth::Fixed(-width) : velm::ColumnWidth::Share(width);
    if (!AddColumn(QString::fromLatin1(look.title), rule, nullptr, look.cellType, look.clickAction, false)) {
      return false;
    }
  }
  return true;
}

// Give both labels together: later code tests only the estimated one before it uses either. Until
// then the totals are neither shown nor printed.
void CCreateGrid::SetTotalLabels(QLabel* estimated, QLabel* must) {
  estimated_ = estimated;
  must_ = must;
}

PlanColumn CCreateGrid::RoleOf(int c) const {
  return c >= 0 && c < static_cast<int>(columns_.size()) ? columns_[c] : PlanColumn::Edge;
}

// The first column with the role, or -1 when this grid has none.
int CCreateGrid::ColumnOf(PlanColumn role) const {
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    if (columns_[c] == role) return static_cast<int>(c);
  }
  return -1;
}

// Nicknames are a setting of the document, while indicators belong to this grid; without a
// document nicknames are off.
MasterPlan::Display CCreateGrid::Display() const {
  const CVELMDoc* doc = CVELMDoc::GetDoc();
  return {doc && doc->showNickNames != 0, indicators_};
}

// The refusal's numeric value is the id of the string to show. True means the user has been told
// and the caller must stop before changing anything.
bool CCreateGrid::Refuse(MasterPlan::Refusal refusal) const {
  if (refusal == MasterPlan::Refusal::None) return false;
  velm::ScreenUi().Message(std::string(velm::strings::Load(static_cast<int>(refusal))), {}, velm::MessageButtons::Ok);
  return true;
}

// The model is told whether the grid is printing, so a printed page may count other sections and
// rows than the screen.
int CCreateGrid::GetSectionCount() {
  const auto model = Model();
  return model ? model->SectionCount(IsPrinting()) : 0;
}

int CCreateGrid::GetItemCount(int s, int c) {
  const auto model = Model();
  return model ? model->ItemCount(s, RoleOf(c), IsPrinting()) : 0;
}

// A row is as high as its action text; outcome and purpose take two lines at least.
int CCreateGrid::GetItemHeight(int s, int c, int i) {
  if (!Model()) return GetLinesHeight(s, c, 1);
  const PlanColumn role = RoleOf(c);
  if (role == PlanColumn::Outcome || role == PlanColumn::Purpose) return CalcItemHeight(s, c, i, 2);
  // The Action column sets the height whichever column asks, so the short cells of a row stay
  // level with a wrapped action text.
  return CPlannerPane::GetItemHeight(s, ColumnOf(PlanColumn::Action), i);
}

std::optional<QString> CCreateGrid::GetItemText(int s, int c, int i, bool forEdit) {
  const auto model = Model();
  if (!model) return std::nullopt;
  return CellText(model->Text(s, RoleOf(c), i, Display(), forEdit));
}

bool CCreateGrid::GetItemCheck(int s, int c, int i) {
  const auto model = Model();
  return model && model->Check(s, RoleOf(c), i);
}

bool CCreateGrid::IsItemEnabled(int s, int c, int i) {
  const auto model = Model();
  return !model || model->Enabled(s, RoleOf(c), i);
}

ColorRef CCreateGrid::GetItemBkColor(int s, int c, int i) {
  const auto model = Model();
  return model ? model->Color(s, RoleOf(c), i) : kPaletteWhite;
}

// The refusal is tested before the toggle so a refused row keeps its check. The sound follows the
// model's answer and plays only when Toggle returns true.
void CCreateGrid::OnItemToggle(int s, int c, int i) {
  const auto model = Model();
  if (!model || Refuse(model->RowRefusal(s, i))) return;
  const bool ticked = model->Toggle(s, RoleOf(c), i);
  RefreshAll();
  if (ticked) {
    if (CMainFrame* frame = GetMainFrame()) frame->PlayCheckSound();
  }
}

// Two roles open dialogs, so whatever is not Duration is taken as ByWhen. Only a new duration
// recomputes the totals, and a cancelled dialog redraws nothing.
int CCreateGrid::OnItemDialog(int s, int c, int i, const QRect&) {
  const auto model = Model();
  if (!model || Refuse(model->RowRefusal(s, i))) return kIdCancel;
  const PlanColumn role = RoleOf(c);
  const bool edited = role == PlanColumn::Duration ? model->EditDuration(s, i, DurationDialogs())
                                                   : model->EditByWhen(s, i, ByWhenDialogs());
  if (!edited) return kIdCancel;
  GetGrid()->Refresh(s, c, i);
  if (role == PlanColumn::Duration) OnContentChanged();
  return kIdOk;
}

int CCreateGrid::OnItemMenu(int s, int, int i, const QRect& cell) {
  const auto model = Model();
  if (!model || Refuse(model->RowRefusal(s, i))) return 0;
  const int chosen = model->TrackNumberMenu(s, i, velm::ScreenMenus(), CentreOf(cell));
  // A dismissed menu gives 0 and falls out here with any result outside 1 to 600, before the model
  // is touched.
  if (chosen < 1 || chosen > kLastNumber) return 0;
  model->ApplyNumber(s, i, chosen);
  RefreshAll();
  OnContentChanged();
  return chosen;
}

void CCreateGrid::ShowPage() {
  ReadPalmUserIntoView();
  RefreshAll();
  OnContentChanged();
}

void CCreateGrid::OnItemContextMenu(int s, int c, int i, const QRect& cell) {
  const auto model = Model();
  if (!model || !OffersMenuAt(*model, s, i)) return;
  // OnCommand receives only an id, so the cell clicked must be stored before the menu is tracked.
  menuSection_ = s;
  menuItem_ = i;
  const CVELMView* view = GetVELMView();
  const bool palmUser = view && view->IsPalmUserAvailable();
  // The categories are kept because the chosen command is matched against this same list in
  // SendBlocksToPalm. Without a Palm user the list is emptied, so none from an earlier menu
  // remain.
  palmCategories_ = palmUser ? velm::palm::ReadPalmMemoCategories(view->Palm().memoPad)
                             : std::vector<velm::palm::MemoCategory>{};
  std::vector<std::string> names;
  for (const auto& category : palmCategories_) names.push_back(category.name);
  const velm::PopupMenu menu = model->ContextMenu(s, RoleOf(c), i, Display(), palmUser, names);
  if (const int chosen = velm::ScreenMenus().TrackPopup(menu, CentreOf(cell))) OnCommand(chosen);
}

void CCreateGrid::OnCommand(int commandId) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  auto model = Model();
  if (!doc || !model) return;
  const int s = menuSection_;
  const int i = menuItem_;
  // A grid that takes the command itself also has to redraw itself, since the refresh at the end
  // is skipped.
  if (OnGridCommand(*model, commandId, s, i)) return;
  switch (commandId) {
    case MasterPlan::kMoveBlock: {
      ProjectBlockPlacement projects(doc->plan().projects, doc->plan().blocks);
      // A move that reports false returns at once, without the redraw below.
      if (!model->MoveBlock(s, MoveBlockDialogs(), projects)) return;
      break;
    }
    case MasterPlan::kDeleteBlock: model->DeleteBlock(s); break;
    case MasterPlan::kDeleteAction: model->DeleteAction(s, i); break;
    case MasterPlan::kExportBlock:
      if (const CVELMBlock* block = model->Block(s)) velm::ExportBlock(doc->plan(), block->id, velm::ScreenUi());
      // An export leaves the plan as it was, so nothing is redrawn; a section without a block is
      // passed over.
      return;
    case MasterPlan::kIndicators: indicators_ = !indicators_; break;
    case MasterPlan::kNickNames: doc->ToggleNickNames(); break;
    default:
      if (commandId >= velm::palm::kUnfiledCommand && commandId <= velm::palm::kLastCategoryCommand) {
        SendBlocksToPalm(*model, commandId);
        return;
      }
      // Whatever is neither a fixed command nor in the Palm range goes to the lists. The redraw
      // that follows runs even when a picker was cancelled.
      RunListCommand(*model, commandId, s);
      break;
  }
  RefreshAll();
  OnContentChanged();
}

// The outcome and purpose entries, pickers and list editors.
void CCreateGrid::RunListCommand(MasterPlan& model, int commandId, int s) {
  // The document is not tested again: OnCommand, the only caller, returns early without one.
  Plan& plan = CVELMDoc::GetDoc()->plan();
  // Listed entries use consecutive ids, so the offset from the first id is the index in the list:
  // kFirstOutcome + 2 picks entry 2. The end of the range is exclusive. The pickers set a text
  // only when something was chosen, and the two list editors leave the block itself alone.
  if (commandId >= MasterPlan::kFirstOutcome && commandId < MasterPlan::kFirstOutcome + MasterPlan::kListedOutcomes) {
    model.SetOutcome(s, plan.outcomeLists.GetText(commandId - MasterPlan::kFirstOutcome, -1, -1));
  } else if (commandId >= MasterPlan::kFirstPurpose &&
             commandId < MasterPlan::kFirstPurpose + MasterPlan::kListedPurposes) {
    model.SetPurpose(s, plan.purposes.GetPurpose(commandId - MasterPlan::kFirstPurpose));
  } else if (commandId == MasterPlan::kMoreOutcomes) {
    if (const auto chosen = SelectOutcomeDialogs().SelectOutcome(plan.outcomeLists, -1, -1)) {
      model.SetOutcome(s, plan.outcomeLists.GetText(*chosen, -1, -1));
    }
  } else if (commandId == MasterPlan::kMorePurposes) {
    if (const auto chosen = SelectPurposeDialogs().SelectPurpose(plan.purposes)) {
      model.SetPurpose(s, plan.purposes.GetPurpose(*chosen));
    }
  } else if (commandId == MasterPlan::kOutcomeList) {
    OutcomeListDialogs().EditOutcomeList(plan.outcomeLists, -1, -1);
  } else if (commandId == MasterPlan::kPurposeList) {
    PurposeListDialogs().EditPurposeList(plan.purposes);
  }
}

void CCreateGrid::SendBlocksToPalm(const MasterPlan& model, int commandId) {
  const CVELMView* view = GetVELMView();
  // An id that matches no category of the last menu yields nothing, and no memo is sent. The
  // completion message appears only when the export reports true.
  const std::optional<int> category = velm::palm::MemoCategoryForCommand(commandId, palmCategories_);
  if (!view || !category) return;
  if (velm::palm::ExportMemoToPalm(view->Palm().memoPad, MemoText(model), *category, velm::ScreenUi())) {
    velm::ScreenUi().Message(velm::palm::kBlockTransferComplete, {}, velm::MessageButtons::Ok);
  }
}

void CCreateGrid::OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit*) {
  const auto model = Model();
  if (!model) return;
  // The model decides how far the edit reaches: None skips the totals too, Cell redraws just the
  // edited cell, and All is for edits that show in other cells as well.
  switch (model->EndEdit(s, RoleOf(c), i, text->toStdString(), Display())) {
    case MasterPlan::Change::None: return;
    case MasterPlan::Change::Cell: GetGrid()->Refresh(s, c, i); break;
    case MasterPlan::Change::All: RefreshAll(); break;
  }
  OnContentChanged();
}

void CCreateGrid::OnContentChanged() {
  const auto model = Model();
  // Runs harmlessly before SetTotalLabels or without a page, leaving the labels at their last
  // text.
  if (!model || !estimated_) return;
  const MasterPlan::Totals totals = model->PageTotals();
  estimated_->setText(QString::fromStdString(MasterPlan::EstimatedText(totals)));
  must_->setText(QString::fromStdString(MasterPlan::MustText(totals)));
}

void CCreateGrid::DrawSectionFooter(int s, QPainter& painter, const QRectF& rect) {
  const auto model = Model();
  // Without a model the footer still draws, with default totals. Painter state is saved around it
  // so the black pen does not carry over into later drawing.
  const MasterPlan::Totals totals = model ? model->BlockTotals(s) : MasterPlan::Totals{};
  painter.save();
  painter.fillRect(rect, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(MasterPlan::TotalsText(totals)));
  painter.restore();
}

// The columns, then the totals on the page's last line.
void CCreateGrid::PrintPage(CPrintContext* ctx) {
  BeginPrinting(ctx);
  const int page = ctx->GetPageInSection();
  // Bounded by the rectangles laid out for this page, so printRects() is never read past its end
  // even when the grid wants more columns.
  const int columns = std::min(PrintedColumns(), static_cast<int>(printRects().size()));
  for (int c = 0; c < columns; ++c) {
    // Each column looks up its own range of entries for this page number.
    const PageRange range = GetPageEntry(c, page);
    PrintColumn(ctx, c, printRects()[c], &range);
  }
  // The labels are brought up to date first because their text is what gets printed below.
  OnContentChanged();
  QPainter* painter = ctx->GetPainter();
  if (painter && !printRects().empty() && estimated_) {
    WinRect whole;
    ctx->GetPageRect(&whole);
    const int line = GetLinesHeight(0, 0, 1);
    const int top = printRects().front().bottom;
    // Estimated time takes the left half of the page and must time the right: a page from 100 to
    // 700 splits at 400. The strip starts where the first column's rectangle ends.
    const int middle = (whole.left + whole.right) / 2;
    painter->save();
    painter->setFont(ctx->cellFont());
    const auto half = [&](int left, int right, const QString& text) {
      const WinRect strip{left, top, right, top + line};
      if (ShadedTotalsStrip()) {
        // The shade is filled before the text so it lies behind it. It is one unit narrower at
        // either side, which leaves a gap between the halves, and one unit taller above and below.
        painter->fillRect(WinRect{left + 1, top - 1, right - 1, top + line + 1}.ToPainter(), kStripShade);
      }
      painter->drawText(strip.ToPainter(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
    };
    half(whole.left, middle, estimated_->text());
    half(middle, whole.right, must_->text());
    painter->restore();
  }
  // Closes BeginPrinting on every path, also when there was no painter or no labels.
  EndPrinting(ctx);
}
