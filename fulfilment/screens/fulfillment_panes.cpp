/*
 * Shows, edits and prints the master category that the document's selection names. The text pane
 * reads and writes through the selection directly, while the list and print panes hand their base
 * a function that builds a row model on the document. No pane here keeps a category of its own, so
 * what is read or stored depends on the selection at that moment.
 */
#include "fulfilment/screens/fulfillment_panes.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/screen_context.h"
#include "framework/statement_edit.h"
#include "fulfilment/category_list_rows.h"
#include "fulfilment/fulfilment_print.h"

namespace {

constexpr int kBoxWidth = 99;

CLifePlanSelection& SelectionOf(CVELMDoc& doc) { return doc.GetFulfillmentContext().GetSelection(); }

bool IsPage(int group, int screen, int page) { return group == group::kFulfillment && screen == page; }

}  // namespace

CCategoryTextPane::CCategoryTextPane(ScreenContext& context, CategoryText text, QWidget* parent)
    : CStatementPane(context, parent), text_(text) {}

bool CCategoryTextPane::Create(const QString& title, QWidget* parent) {
  return CStatementPane::Create(title, kBoxWidth, parent);
}

void CCategoryTextPane::SetView(int group, int screen, velm::Time) {
  // An address of another page leaves the editor as it is, and a pane not yet created has none to
  // fill.
  if (!IsPage(group, screen, screen::kVisionForSuccess) || !editor()) return;
  CVELMDoc& doc = context().Document();
  const CLifePlanSelection& selection = SelectionOf(doc);
  if (!selection.Exists(&doc)) {
    // Nothing typed here could be kept, and no other category's text may show.
    editor()->setEnabled(false);
    editor()->clear();
    return;
  }
  editor()->setEnabled(true);
  // The focus moves before the text is read, so what another editor hands over on losing it is
  // already in the category.
  editor()->setFocus(Qt::OtherFocusReason);
  ShowText(selection.GetText(&doc, text_));
}

void CCategoryTextPane::SetTextFont() {
  // Without effect before Create, when there is no editor yet.
  if (editor()) editor()->SetTextFont(0);
}

void CCategoryTextPane::StoreText(const std::string& text) {
  CVELMDoc& doc = context().Document();
  // The text goes to the category selected at the time of this call, so a typed text has to be
  // handed over before another category is selected.
  SelectionOf(doc).SetText(&doc, text_, text);
}

// The function keeps its own copy of the goal list choice, so it can build rows long after this
// constructor has returned.
CCategoryListPane::CCategoryListPane(ScreenContext& context, const char* title, std::optional<GoalList> goals,
                                     int screen, QWidget* parent)
    : CRecordPane(
          context, CategoryListRows::Columns(title), PaneOptions{}, {screen},
          [goals](Plan&, CLifePlanSelection&, CRecordPane& pane) {
            return std::make_unique<CategoryListRows>(pane.Document(), goals);
          },
          parent) {}

void CCategoryListPane::OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) {
  // Goes first, so that the entries below are counted after the edit.
  CModelPane::OnEndEdit(s, c, i, text, editor);
  // The cast relies on the function given in the constructor, which makes no other kind of rows.
  // The model can still be null, hence the check below.
  const auto* rows = static_cast<const CategoryListRows*>(model());
  // With no entries left there is nothing a selection could stand for.
  if (rows && rows->EntryCount() == 0) GetGrid()->ClearSelection();
}

CVisionForSuccessPrintPane::CVisionForSuccessPrintPane(ScreenContext& context, QWidget* parent)
    : CRecordPane(
          context, VisionForSuccessPrint::Columns(), PaneOptions{}, {},
          [](Plan&, CLifePlanSelection&, CRecordPane& pane) {
            return std::make_unique<VisionForSuccessPrint>(pane.Document());
          },
          parent) {}

int CVisionForSuccessPrintPane::GetItemHeight(int s, int c, int i) {
  const auto* page = static_cast<const VisionForSuccessPrint*>(model());
  // Only headings are summed up; other columns, and a pane without rows, keep the base's height.
  if (!page || c != ColumnOf(VisionForSuccessPrint::kHeading)) return CModelPane::GetItemHeight(s, c, i);
  // Printed rows stand edge to edge, so a heading as tall as its rows together faces them.
  const auto [first, end] = page->ContentRowsOf(i);
  // The rows run from first up to but not including end, so an empty range gives a height of 0.
  int height = 0;
  // The inner call asks for the content column, not the heading, so it ends in the base and goes
  // no deeper. Content rows of 20, 35 and 20 pixels make a heading of 75.
  for (int row = first; row < end; ++row) height += GetItemHeight(s, ColumnOf(VisionForSuccessPrint::kContent), row);
  return height;
}

CQuarterlyGoalsPrintPane::CQuarterlyGoalsPrintPane(ScreenContext& context, QWidget* parent)
    : CRecordPane(
          context, QuarterlyGoalsPrint::Columns(), PaneOptions{}, {},
          [](Plan&, CLifePlanSelection&, CRecordPane& pane) {
            return std::make_unique<QuarterlyGoalsPrint>(pane.Document());
          },
          parent) {}

CCategoryTextPane* MakeCategoryTextPane(ScreenContext& context, CategoryText text, const char* title,
                                        const char* objectName, QWidget* parent) {
  auto* pane = new CCategoryTextPane(context, text, parent);
  pane->Create(QString::fromLatin1(title), parent);
  pane->setObjectName(QString::fromLatin1(objectName));
  return pane;
}

CCategoryListPane* MakeCategoryListPane(ScreenContext& context, const char* title, std::optional<GoalList> goals,
                                        int screen, const char* objectName, QWidget* parent) {
  auto* pane = new CCategoryListPane(context, title, goals, screen, parent);
  pane->Create(QRect(), parent);
  pane->setObjectName(QString::fromLatin1(objectName));
  return pane;
}
