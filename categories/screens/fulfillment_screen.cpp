/*
 * Builds the screen for one personal area's fulfilment categories and keeps its panes in step with
 * the selection. The area and category are looked up from areas() and selection() at each use, so
 * no pointer to them is kept here. ShowCategory refills roles, role items and description,
 * SelectRole moves the role items to another role, and typed description text goes straight into
 * the category. The chosen role lives in chosen().roleIndex, which the row models also receive; -1
 * stands for none.
 */
#include "categories/screens/fulfillment_screen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>

#include "categories/role_rows.h"
#include "categories/screens/overview_grid.h"
#include "categories/screens/zuvi_list_pane.h"
#include "categories/zuvi_category_rows.h"
#include "framework/screen_context.h"
#include "framework/screen_services.h"

namespace {

CZuviListPane* MakeListPane(ScreenContext& context, const char* title, const char* name, QWidget* parent) {
  auto* pane = new CZuviListPane(context, NumberedColumns(title, velm::CellClick::RichEdit), {}, parent);
  pane->Create(QRect(), parent);
  pane->setObjectName(QString::fromLatin1(name));
  return pane;
}

}  // namespace

CFulfillmentScreen::CFulfillmentScreen(ScreenContext& context, QWidget* parent)
    : CZuviScreen(context, CategoryFamily::Fulfillment, "Master Categories of Fulfillment", parent),
      descriptionBox_(new QGroupBox(QStringLiteral("Category Description - Mission"), this)),
      description_(new QPlainTextEdit(this)),
      roles_(MakeListPane(context, "Roles", "rolesPane", this)),
      roleItems_(MakeListPane(context, "Responsibilities/Resources/Role-Mission", "roleItemsPane", this)),
      overviewGrid_(new CFulfillmentOverviewGrid(context, this)) {
  // Set before ShowCategory runs below, because the row models built there are handed chosen().
  chosen().kind = kPersonalArea;
  description_->setObjectName(QStringLiteral("edit1110"));
  description_->setEnabled(false);
  connect(description_, &QPlainTextEdit::textChanged, this, &CFulfillmentScreen::DescriptionTyped);
  roles_->onRowChosen = [this](int row) { SelectRole(row); };
  roles_->onChanged = [this] { RolesChanged(); };
  ShowCategory();
}

CFulfillmentArea* CFulfillmentScreen::area() const { return FindSelectedArea<CFulfillmentArea>(areas(), selection()); }

CFulfillmentCategory* CFulfillmentScreen::category() const {
  return FindSelectedCategory<CFulfillmentArea>(areas(), selection());
}

std::optional<AreaKind> CFulfillmentScreen::KindOf(int screen) const {
  if (screen == screen::kZuviPersonal) return kPersonalArea;
  return std::nullopt;
}

std::unique_ptr<velm::GridModel> CFulfillmentScreen::MakeCategoryRows() {
  return std::make_unique<ZuviCategoryRows<CFulfillmentArea>>(document(), chosen(), context().Palm(),
                                                              velm::ScreenUi());
}

void CFulfillmentScreen::NumberCategories() { NumberCategoriesByPlace(area()); }

std::int32_t CFulfillmentScreen::CategoryIdAt(int row) const {
  return SelectedAreaCategoryIdAt<CFulfillmentArea>(areas(), selection(), row);
}

void CFulfillmentScreen::ShowCategory() {
  roles_->Show(std::make_unique<RoleRows>(document(), chosen()));
  chosen().roleIndex = -1;
  // -1 gets past the early return in SelectRole, so the role items are rebuilt for the new
  // category even if no role was chosen before.
  SelectRole(-1);
  const CFulfillmentCategory* shown = category();
  // clear() and setPlainText() emit textChanged at once. Without the flag, DescriptionTyped would
  // store the cleared text in the newly shown category, and its description would be gone before
  // it is read below.
  showingDescription_ = true;
  description_->clear();
  description_->setEnabled(shown != nullptr);
  if (shown) description_->setPlainText(QString::fromStdString(shown->description));
  showingDescription_ = false;
}

void CFulfillmentScreen::SelectRole(int index) {
  if (index != -1 && index == chosen().roleIndex) return;
  const CFulfillmentCategory* shown = category();
  // An index that has no role, or any index while no category is selected, ends up as -1.
  chosen().roleIndex = shown && shown->GetRole(index) ? index : -1;
  roles_->MarkRow(chosen().roleIndex);
  roleItems_->Show(std::make_unique<RoleItemRows>(document(), chosen()));
}

void CFulfillmentScreen::RolesChanged() {
  // An edit on the roles may have chosen another role, or none.
  const int index = chosen().roleIndex;
  roles_->MarkRow(index);
  // Rebuilt directly: SelectRole would return early on an unchanged index and leave the old items
  // showing.
  roleItems_->Show(std::make_unique<RoleItemRows>(document(), chosen()));
}

// Every keystroke goes into the category at once.
void CFulfillmentScreen::DescriptionTyped() {
  if (showingDescription_) return;
  if (CFulfillmentCategory* shown = category()) shown->description = description_->toPlainText().toStdString();
}

void CFulfillmentScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  // Three columns with gaps of 3 between them; c takes what the divisions leave over. A width of
  // 606 gives 200 each, 607 gives 200, 200 and 201.
  const int a = (cx - 6) / 3;
  const int b = (cx - a - 6) / 2;
  const int c = cx - a - b - 6;
  const int d = (cy - 3) / 2;
  // The lower panes end at cy - 24, which leaves a gap of 3 above the filter combo at cy - 21.
  const int f = cy - d - 27;
  categoryPane().setGeometry(0, 0, a, d);
  descriptionBox_->setGeometry(a + 3, 0, cx - a - 3, 55);
  description_->setGeometry(a + 9, 15, cx - a - 15, 34);
  roles_->setGeometry(a + 3, 58, b, d - 58);
  roleItems_->setGeometry(a + b + 6, 58, c, d - 58);
  horizonTabs().setGeometry(0, d + 3, b, f);
  projectsPane().setGeometry(a + 3, d + 3, c, f);
  capturePane().setGeometry(cx - b, d + 3, a, f);
  filterCombo().setGeometry(a + 3, cy - 21, c, filterCombo().sizeHint().height());
}
