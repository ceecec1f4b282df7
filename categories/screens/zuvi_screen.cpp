/*
 * Keeps the category, must outcome, capture and project lists in step with one shared selection.
 * SetView leads to ShowArea, which settles the area and category; SelectCategory then rebuilds
 * what depends on the category, ShowHorizon builds the outcome rows and chooses the first, and
 * Refilter builds the project rows last. Row presses and model changes come back through the
 * panes' callbacks and re-enter this chain at the step they affect. The new category goes into
 * selection_ before the lists below it are built, since their models are made from it.
 */
#include "categories/screens/zuvi_screen.h"

#include <QComboBox>

#include "categories/capture_rows.h"
#include "categories/numbered_rows.h"
#include "categories/screens/horizon_tabs.h"
#include "categories/screens/zuvi_list_pane.h"
#include "categories/zuvi_project_rows.h"
#include "framework/move_block_dialog.h"
#include "framework/screen_context.h"
#include "projects/screens/flash_report_dlg.h"
#include "projects/screens/project_dlg.h"

namespace {

// The projects pane takes its columns from NumberedColumns but its rows from ZuviProjectRows, so
// the column ids of the two have to agree.
static_assert(ZuviProjectRows::kNumber == NumberedRows::kNumber && ZuviProjectRows::kName == NumberedRows::kText);

// The project dialog installed when it opens, else the Qt one on the plan.
class OpeningProjectDialog : public velm::ProjectDialog {
 public:
  explicit OpeningProjectDialog(CVELMDoc& doc) : doc_(doc) {}
  std::optional<velm::ProjectSettings> AskProject(const velm::ProjectSettings& preset) override {
    ProjectDialogFor dialog(doc_);
    return dialog.get().AskProject(preset);
  }

 private:
  CVELMDoc& doc_;
};

std::vector<velm::GridColumn> CaptureColumns() {
  velm::GridColumn text;
  text.title = "Capture";
  text.click = velm::CellClick::RichEdit;
  text.printShare = 1.0f;
  return {text};
}

}  // namespace

CZuviScreen::CZuviScreen(ScreenContext& context, CategoryFamily family, const char* categoriesTitle,
                         QWidget* parent)
    : QWidget(parent),
      context_(context),
      document_(context.Document()),
      family_(family),
      projectDialog_(std::make_unique<OpeningProjectDialog>(context.Document())),
      categoryPane_(new CZuviListPane(context, NumberedColumns(categoriesTitle, velm::CellClick::RichEdit), {}, this)),
      projectsPane_(new CZuviListPane(context, NumberedColumns("Projects", velm::CellClick::Custom), {}, this)),
      filterCombo_(new QComboBox(this)),
      horizonTabs_(new CHorizonTabs(context, this)),
      capturePane_(new CZuviListPane(context, CaptureColumns(), {SelectionMode::Cells}, this)) {
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);

  categoryPane_->Create(QRect(), this);
  categoryPane_->setObjectName(QStringLiteral("categoryList"));
  categoryPane_->onRowChosen = [this](int row) { CategoryRowChosen(row); };
  categoryPane_->onChanged = [this] { CategoryListChanged(); };

  projectsPane_->Create(QRect(), this);
  projectsPane_->setObjectName(QStringLiteral("projectsPane"));
  projectsPane_->choosesOnRightClick = true;
  projectsPane_->onRowChosen = [this](int row) { ProjectRowChosen(row); };
  projectsPane_->onChanged = [this] {
    // Refilter is what puts rows in this pane, which is why the cast holds; before its first run
    // there may be no model.
    const auto* rows = static_cast<const ZuviProjectRows*>(projectsPane_->model());
    projectsPane_->MarkRow(rows ? rows->RowOf(selection_.projectId) : -1);
  };

  horizonTabs_->setObjectName(QStringLiteral("horizonTabs"));
  horizonTabs_->onTabChosen = [this](int tab) {
    // ShowHorizon chooses the tab's first must outcome without touching the projects. Passing that
    // same id on to SetMustOutcome refilters them when they depend on it.
    ShowHorizon(tab);
    SetMustOutcome(selection_.mustOutcomeId);
  };
  horizonTabs_->pane().onRowChosen = [this](int row) { MustOutcomeRowChosen(row); };
  horizonTabs_->pane().onChanged = [this] { MustOutcomesChanged(); };

  capturePane_->Create(QRect(), this);
  capturePane_->setObjectName(QStringLiteral("capturePane"));
  capturePane_->onChanged = [this] { CapturesConverted(); };

  filterCombo_->setObjectName(QStringLiteral("combo1137"));
  filterCombo_->addItems({QStringLiteral("Projects in Category"), QStringLiteral("Projects in Outcome"),
                          QStringLiteral("All Projects")});
  filterCombo_->setMaxVisibleItems(3);
  // Qt emits activated for the user's choices only, so setting the index in code wouldn't
  // refilter.
  connect(filterCombo_, &QComboBox::activated, this, [this] { Refilter(); });
  document().AddRecordHolder(this);
}

// Has to match the AddRecordHolder in the constructor, or the document would be left holding a
// pointer to a destroyed screen.
CZuviScreen::~CZuviScreen() { document().RemoveRecordHolder(this); }

CAreaOfManagementList& CZuviScreen::areas() const { return document_.GetAreaList(); }

void CZuviScreen::SetView(int group, int screen, velm::Time date) {
  // Read before group_ is overwritten, as it asks about the view being left.
  const bool fromDrivingForce = group_ == group::kDrivingForce;
  group_ = group;
  screen_ = screen;
  date_ = date;
  // Views of other groups are still recorded above; that is how the next call knows it comes from
  // the driving force group.
  if (group != group::kZuvi) return;
  const std::optional<AreaKind> kind = KindOf(screen);
  if (!kind) return;
  context_.ReadPalmUser();
  ShowArea(*kind, fromDrivingForce);
}

// Settles which category is chosen on arrival. A category asked for through context_.Zuvi() comes
// first; failing that, the old one is kept only on return from the driving force group to the same
// kind and area. In other cases the first category is taken.
void CZuviScreen::ShowArea(AreaKind kind, bool fromDrivingForce) {
  const ZuviSelection before = selection_;
  selection_.kind = kind;
  switch (kind) {
    case kProfessionalArea: selection_.areaId = areas().GetCurrentProfessionalId(); break;
    case kPersonalArea: selection_.areaId = areas().GetCurrentPersonalId(); break;
    default: selection_.areaId = areas().GetCurrentCompanyId(); break;
  }
  const std::optional<velm::ZuviChoice::Choice> asked = context_.Zuvi().TakeCategory(kind);
  if (asked) {
    // Chosen in another area, it would show beside this area's lists.
    selection_.categoryId = asked->categoryAreaId == selection_.areaId ? asked->categoryId : -1;
  } else if (!fromDrivingForce || before.kind != kind || before.areaId != selection_.areaId) {
    selection_.categoryId = -1;
  }
  NumberCategories();
  categoryPane_->Show(MakeCategoryRows());
  // A remembered category may no longer be in the list, so its row is looked up again. With no
  // categories at all, CategoryIdAt(0) gives -1 and nothing is chosen.
  const bool kept = selection_.categoryId != -1 && CategoryRow(selection_.categoryId) != -1;
  SelectCategory(kept ? selection_.categoryId : CategoryIdAt(0));
}

void CZuviScreen::PlanReplaced() {
  // The ids refer to records of the old plan. They are cleared before any list is rebuilt, and
  // SelectCategory(-1) then renews the dependent lists with no category chosen.
  selection_.Clear();
  categoryPane_->Show(nullptr);
  SelectCategory(-1);
}

// Resets everything below the category, even when the id is unchanged: the role, the must outcome,
// the horizon tab and the chosen project. Callers that want to keep those must not call it.
void CZuviScreen::SelectCategory(std::int32_t categoryId) {
  selection_.categoryId = categoryId;
  selection_.roleIndex = -1;
  selection_.mustOutcomeId = -1;
  categoryPane_->MarkRow(CategoryRow(categoryId));
  ShowCategory();
  capturePane_->Show(std::make_unique<CaptureRows>(document(), selection_, family_));
  ShowHorizon(k30Day);
  // Comes after ShowHorizon, because the filter is given the must outcome chosen there.
  Refilter();
}

void CZuviScreen::ShowHorizon(int tab) {
  horizon_.tab = tab;
  horizonTabs_->ShowTab(tab);
  MustOutcomeDialogs dialogs{[this]() -> velm::ProjectDialog& { return *projectDialog_; },
                             []() -> velm::MoveBlockDialog& { return MoveBlockDialogs(); }};
  auto rows = std::make_unique<KRARows>(document(), selection_, family_, horizon_, std::move(dialogs), &context_);
  // Read before the rows are moved into the pane, which leaves the pointer null. The project list
  // isn't refiltered here; the callers in this code see to that afterwards.
  selection_.mustOutcomeId = rows->MustOutcomeIdAtRow(0);
  horizonTabs_->pane().Show(std::move(rows));
  horizonTabs_->pane().MarkRow(0);
}

const KRARows* CZuviScreen::kraRows() const { return static_cast<const KRARows*>(horizonTabs_->pane().model()); }

void CZuviScreen::MustOutcomeRowChosen(int row) {
  const KRARows* rows = kraRows();
  const std::int32_t chosen = rows ? rows->MustOutcomeIdAtRow(row) : -1;
  // Pressing the row already chosen changes nothing, while a row without a must outcome clears the
  // choice.
  if (chosen != -1 && chosen == selection_.mustOutcomeId) return;
  SetMustOutcome(chosen);
}

void CZuviScreen::MustOutcomesChanged() {
  // An edit or command may have chosen another must outcome.
  if (const KRARows* rows = kraRows()) horizonTabs_->pane().MarkRow(rows->RowOf(selection_.mustOutcomeId));
  // The id is unchanged, but the call is needed: the edit may have altered which projects the
  // outcome filter lists.
  SetMustOutcome(selection_.mustOutcomeId);
}

void CZuviScreen::CapturesConverted() {
  // Returns to the 30-day tab whichever was open, with rows built anew and the first of them
  // chosen.
  ShowHorizon(k30Day);
  SetMustOutcome(selection_.mustOutcomeId);
}

void CZuviScreen::SetMustOutcome(std::int32_t mustOutcomeId) {
  selection_.mustOutcomeId = mustOutcomeId;
  // Index 1 is "Projects in Outcome". Under the other two filters the list is left alone, which
  // also keeps the chosen project, since Refilter would go back to the first.
  if (filterIndex_ == 1) Refilter();
}

int CZuviScreen::CategoryRow(std::int32_t categoryId) const {
  if (categoryId == -1) return -1;
  // CategoryIdAt marks the end of the list with -1. With ids 7, 4, 9, looking for 4 returns row 1,
  // while looking for 5 runs to row 3, meets -1 and returns -1.
  for (int row = 0; CategoryIdAt(row) != -1; ++row) {
    if (CategoryIdAt(row) == categoryId) return row;
  }
  return -1;
}

void CZuviScreen::CategoryRowChosen(int row) {
  const std::int32_t categoryId = CategoryIdAt(row);
  // Without this test a second press on the same category would reset its tab, must outcome and
  // project.
  if (categoryId != -1 && categoryId == selection_.categoryId) return;
  SelectCategory(categoryId);
}

// Goes straight to SelectCategory, because CategoryRowChosen would stop at an unchanged id and
// leave the other lists stale.
void CZuviScreen::CategoryListChanged() {
  // The list's model chose what an edit left chosen.
  SelectCategory(selection_.categoryId);
}

void CZuviScreen::Refilter() {
  const int index = filterCombo_->currentIndex();
  // A combo box without a current entry reports -1; the list and filterIndex_ then stay as they
  // are.
  if (index < 0) return;
  filterIndex_ = index;
  const ProjectFilter filter = ProjectFilterFor(family_, index, selection_.mustOutcomeId);
  auto rows = std::make_unique<ZuviProjectRows>(document(), selection_, family_, filter, &context_,
                                                []() -> velm::FlashReportDialog& { return FlashReportDialogs(); });
  // Taken before the rows are moved into the pane. The first project listed becomes the chosen
  // one, or -1 when the filter lists none.
  const std::vector<ZuviProjectRows::Row> listed = rows->Rows();
  selection_.projectId = listed.empty() ? -1 : listed.front().projectId;
  projectsPane_->Show(std::move(rows));
  projectsPane_->MarkRow(listed.empty() ? -1 : 0);
}

void CZuviScreen::ProjectRowChosen(int row) {
  const auto* rows = static_cast<const ZuviProjectRows*>(projectsPane_->model());
  if (!rows) return;
  const std::vector<ZuviProjectRows::Row> listed = rows->Rows();
  // A row outside the list keeps the earlier project. No other list depends on the project, so
  // nothing is rebuilt.
  if (row >= 0 && row < static_cast<int>(listed.size())) selection_.projectId = listed[row].projectId;
}
