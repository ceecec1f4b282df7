/*
 * Builds the screen for the improvement categories of one professional or company area, with three
 * text panes beside the category list. Each pane is bound to one string member of the category and
 * asks the screen for the current category whenever it shows or stores text. The constructor
 * creates the panes before its first ShowCategory, which walks through them in order.
 */
#include "categories/screens/improvement_screen.h"

#include <QComboBox>

#include "categories/screens/improvement_text_pane.h"
#include "categories/screens/overview_grid.h"
#include "categories/screens/zuvi_list_pane.h"
#include "categories/zuvi_category_rows.h"
#include "framework/screen_context.h"
#include "framework/screen_services.h"
#include "framework/statement_edit.h"

CImprovementScreen::CImprovementScreen(ScreenContext& context, QWidget* parent)
    : CZuviScreen(context, CategoryFamily::Improvement, "Master Categories of Improvement", parent),
      overviewGrid_(new CImprovementOverviewGrid(context, this)) {
  // One entry per pane, in the order of texts_. Purpose has to stay last, as each pane takes the
  // focus when it is filled and the last one keeps it.
  const struct {
    std::string CImprovementCategory::*text;
    const char* title;
    const char* name;
  } panes[] = {{&CImprovementCategory::owner, "Owner / Identity / Role", "ownerPane"},
               {&CImprovementCategory::vision, "Ultimate Vision", "visionPane"},
               {&CImprovementCategory::purpose, "Ultimate Purpose", "purposePane"}};
  for (std::size_t n = 0; n < texts_.size(); ++n) {
    // The pane gets a function instead of a pointer, so it follows later changes of the selection.
    texts_[n] = new CImprovementTextPane(context, panes[n].text, [this] { return category(); }, this);
    texts_[n]->Create(QString::fromLatin1(panes[n].title), 100, this);
    texts_[n]->setObjectName(QString::fromLatin1(panes[n].name));
  }
  ShowCategory();
}

CImprovementArea* CImprovementScreen::area() const { return FindSelectedArea<CImprovementArea>(areas(), selection()); }

CImprovementCategory* CImprovementScreen::category() const {
  return FindSelectedCategory<CImprovementArea>(areas(), selection());
}

// One class serves both screens; another screen number yields no kind.
std::optional<AreaKind> CImprovementScreen::KindOf(int screen) const {
  if (screen == screen::kZuviProfessional) return kProfessionalArea;
  if (screen == screen::kZuviCompany) return kCompanyArea;
  return std::nullopt;
}

std::unique_ptr<velm::GridModel> CImprovementScreen::MakeCategoryRows() {
  return std::make_unique<ZuviCategoryRows<CImprovementArea>>(document(), chosen(), context().Palm(),
                                                              velm::ScreenUi());
}

void CImprovementScreen::NumberCategories() { NumberCategoriesByPlace(area()); }

std::int32_t CImprovementScreen::CategoryIdAt(int row) const {
  return SelectedAreaCategoryIdAt<CImprovementArea>(areas(), selection(), row);
}

// The purpose editor is filled last and keeps the focus.
void CImprovementScreen::ShowCategory() {
  for (CImprovementTextPane* pane : texts_) pane->ShowCategory();
}

void CImprovementScreen::HandOverTypedText() {
  for (CImprovementTextPane* pane : texts_) {
    // Typed text otherwise reaches the category when the editor loses the focus, so only the
    // focused editor can still hold text that was not handed over.
    if (pane->editor() && pane->editor()->hasFocus()) pane->editor()->HandOver();
  }
}

void CImprovementScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  // The upper part takes about two fifths of the height: cy = 803 gives e = 320 and f = 456.
  const int e = (2 * cy - 6) / 5;
  const int f = cy - e - 27;
  const int d = (cx - 3) / 2;
  // For cx = 1299, a is 500, b and c are 350 and h is 175. The tabs are then 525 wide, the
  // projects run from 528 to 796, and the capture pane takes the remaining 503.
  const int a = (cx - 99) * 5 / 12;
  const int b = (cx - a - 99) / 2;
  const int c = cx - a - b - 99;
  const int h = c / 2;
  categoryPane().setGeometry(0, 0, d, e);
  // The panes on the right end at the screen's edge, so their scroll bars show whole.
  for (int n = 0; n < static_cast<int>(texts_.size()); ++n) {
    texts_[n]->setGeometry(d + 3, n * e / 3, cx - d - 3, e / 3);
  }
  horizonTabs().setGeometry(0, e + 3, b + h, f);
  projectsPane().setGeometry(b + h + 3, e + 3, h + 93, f);
  filterCombo().setGeometry(b + h + 3, cy - 21, h + 93, filterCombo().sizeHint().height());
  const int captureX = b + 2 * h + 96;
  capturePane().setGeometry(captureX, e + 3, cx - captureX, f);
}
