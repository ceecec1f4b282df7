// The horizon tabs of the ZUVI category screens as a user drives them: the
// tabs, the must outcome pop-up and its commands, and the captured items
// turned into key result areas, must outcomes and actions.
#include <gtest/gtest.h>

#include <QTabBar>

#include "categories/kra_rows.h"
#include "categories/must_outcome_commands.h"
#include "categories/screens/horizon_tabs.h"
#include "categories/screens/zuvi_list_pane.h"
#include "core/action.h"
#include "core/plan.h"
#include "tests/categories/screens/zuvi_screen_test.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
enum Col { kNumber, kText };
// The capture pane's one column.
constexpr int kCapture = 0;

// The project dialog answered with what it was preset with, or cancelled.
struct AnsweredProjectDialog : ProjectDialog {
  // With confirm set the dialog gives back exactly what it was offered, so a project made from it
  // shows the presets; with confirm cleared it gives back nothing, as on Cancel.
  bool confirm = true;
  std::optional<ProjectSettings> preset;
  // What was offered is kept before the answer is chosen, so a test can look at it after a
  // cancelled dialog as well.
  std::optional<ProjectSettings> AskProject(const ProjectSettings& given) override {
    preset = given;
    return confirm ? std::optional<ProjectSettings>(given) : std::nullopt;
  }
};

// The block dialog answered with a place, or cancelled.
struct AnsweredBlockDialog : MoveBlockDialog {
  // Empty stands for Cancel, and that is the default until a test sets a place.
  std::optional<MoveBlockChoice> answer;
  std::optional<MoveBlockChoice> preset;
  std::optional<MoveBlockChoice> AskWhereTo(const MoveBlockChoice& given) override {
    preset = given;
    return answer;
  }
};

// Fixture with one professional area holding one category, Work. The helpers write straight to the
// records, so a test adds what it needs and then calls Show to have the screen take it up; later
// steps go through the list, its pop-up or the capture pane and are checked in both rows and
// records.
class ZuviHorizonTabs : public ZuviScreenTest {
 protected:
  ZuviHorizonTabs() {
    CImprovementArea& practice = AddProfessional("Practice");
    work_ = &practice.NewCategory(areas().NextFreeCategoryId());
    work_->name = "Work";
    areaId_ = practice.id;
  }

  // Makes a must outcome directly in the category, outside its key result areas. The horizon
  // decides which tab lists it; the default puts it on the first one.
  CMustOutcome& Unassigned(const std::string& text, std::int32_t horizon = k30Day) {
    PlanLinks links = doc_.GetAreaLinks();
    CMustOutcome& made = work_->NewMustOutcome(links);
    made.text = text;
    made.horizon = horizon;
    return made;
  }
  CKeyResultArea& KRA(const std::string& name) {
    CKeyResultArea& kra = work_->NewKRA();
    kra.name = name;
    return kra;
  }
  // The horizon is fixed at 30 Day, so what is made here appears on the first tab, under its key
  // result area's heading.
  CMustOutcome& InKRA(CKeyResultArea& kra, const std::string& text) {
    PlanLinks links = doc_.GetAreaLinks();
    CMustOutcome& made = kra.NewMustOutcome(links);
    made.text = text;
    made.horizon = k30Day;
    return made;
  }

  // Both screens have a child named "horizonTabs", so the screen has to be settled first. The
  // casts give the two branches of the conditional a common type, as the screens are different
  // classes.
  CHorizonTabs& tabs(const char* screenName = "improvement") {
    QWidget& screen = std::string(screenName) == "personal" ? static_cast<QWidget&>(zuvi().fulfillmentScreen())
                                                            : static_cast<QWidget&>(zuvi().improvementScreen());
    return *screen.findChild<CHorizonTabs*>(QStringLiteral("horizonTabs"));
  }
  GridDriver List(const char* screenName = "improvement") { return Grid(tabs(screenName).pane()); }
  GridDriver Captures() { return Grid(*zuvi().improvementScreen().findChild<CZuviListPane*>("capturePane")); }
  // A press on a tab, as the user picks it.
  void PickTab(int index, const char* screenName = "improvement") {
    // Tabs are counted from 0: 30 Day, 90 Day, 6 Month, 1 Year. Press and release are both sent
    // because the widget style decides which of them switches the tab.
    QTabBar& bar = tabs(screenName).tabs();
    const QPoint at = bar.tabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    QApplication::sendEvent(&bar, &release);
  }
  static Lines Rows(const GridDriver& grid) {
    Lines rows;
    for (int i = 0; i < grid.Items(0, kText); ++i) rows.push_back(grid.Text(0, kNumber, i) + " " + grid.Text(0, kText, i));
    return rows;
  }
  // The pop-up of a row, with an entry chosen (none: dismissed).
  Lines MenuOf(int row, ScriptedMenus::Choice choice = 0) {
    // The pop-up's effects may be left to the event loop, so it is run before returning. The lines
    // come from the last menu shown: for a row that opens none, they would belong to an earlier
    // menu.
    List().Choose(0, kText, row, std::move(choice));
    QApplication::processEvents();
    return MenuLines(menus_.last().items);
  }
  void Show() { GoTo(group::kZuvi, screen::kZuviProfessional, today_); }
  // The id of the must outcome being worked on, or -1 when none is chosen.
  std::int32_t Current() { return zuvi().improvementScreen().selection().mustOutcomeId; }

  CImprovementCategory* work_ = nullptr;
  std::int32_t areaId_ = -1;
};

TEST_F(ZuviHorizonTabs, AMustOutcomeTypedOnATabStaysOnThatTab) {
  CFulfillmentArea& family = AddPersonal("Family");
  CFulfillmentCategory& health = family.NewCategory(areas().NextFreeCategoryId());
  health.name = "Health";
  family.NewCategory(areas().NextFreeCategoryId()).name = "Home";
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  GridDriver list = List("personal");
  EXPECT_EQ(Rows(list), Lines{"(none) (none)"});
  // Tab 1 is 90 Day, so the must outcome typed next gets k90Day from the open tab and not the
  // default horizon.
  PickTab(1, "personal");
  list.Type(0, kText, 0, "Run a marathon");
  ASSERT_EQ(health.GetMustOutcomeCount(), 1);
  EXPECT_EQ(health.GetMustOutcomeAt(0)->horizon, k90Day);
  EXPECT_EQ(Rows(list), (Lines{"1 Run a marathon", "(none) (none)"}));
  EXPECT_EQ(zuvi().fulfillmentScreen().selection().mustOutcomeId, health.GetMustOutcomeAt(0)->id);
  PickTab(0, "personal");
  EXPECT_EQ(Rows(list), Lines{"(none) (none)"});
  EXPECT_EQ(zuvi().fulfillmentScreen().selection().mustOutcomeId, -1) << "the first row holds none";

  // The last tab is picked first, so that the return to tab 0 after choosing Home is a real
  // change.
  PickTab(3, "personal");
  Grid(*zuvi().fulfillmentScreen().findChild<CZuviListPane*>("categoryList")).Click(0, kText, 1);
  EXPECT_EQ(tabs("personal").tabs().currentIndex(), 0) << "another category shows from 30 Day";
}

TEST_F(ZuviHorizonTabs, ThePopUpOffersWhatTheMustOutcomeCanStillBecome) {
  CMustOutcome& fresh = Unassigned("Fresh");
  CMustOutcome& made = Unassigned("Made");
  made.projectMade = true;
  made.blockMade = true;
  // Fresh is on the 30 Day tab, so the move to that tab is greyed; assigning is greyed too, as
  // there is no key result area yet.
  const Lines full{"Create Project...", "Create VELM Block...", "Create KRA", "-", "Move to 30 Day Tab~",
                   "Move to 90 Day Tab", "Move to 6 Month Tab", "Move to 1 Year Tab", "-", "Send to Accomplishments",
                   "-", "Hide Indicators", "-", "Assign Must Outcome to~"};
  Show();
  EXPECT_EQ(MenuOf(0), full);
  // Skipping the first two entries drops the project and the block, so the menu expected for Made
  // begins with "Create KRA".
  Lines once(full.begin() + 2, full.end());
  EXPECT_EQ(MenuOf(1), once) << "a project and a block were made of it already";
  EXPECT_EQ(Rows(List())[1], "2 (*P) (*V) Made");
  MenuOf(1, "Hide Indicators");
  EXPECT_EQ(Rows(List())[1], "2 Made");
  // "Hide Indicators" is entry 11 of the full menu; without the two creation entries it is 11 - 2
  // = 9, where its counterpart now stands.
  EXPECT_EQ(MenuOf(1).at(9), "Show Indicators");

  CKeyResultArea& sales = KRA(std::string(60, 'S'));
  CMustOutcome& held = InKRA(sales, "Held");
  held.projectMade = true;
  held.blockMade = true;
  Show();
  // The rows are now Fresh, Made, the empty row, the heading of the key result area, Held and
  // another empty row, so Held is row 4 and the loop below visits 2, 3 and 5.
  const Lines inKRA = MenuOf(4);
  EXPECT_EQ(Lines(inKRA.begin(), inKRA.begin() + 2), (Lines{"Create Project...", "Create VELM Block..."}))
      << "inside a key result area more can be made";
  // The area's name has 60 letters; the entry keeps the first 50 and adds "...".
  EXPECT_EQ(inKRA.back(), "  " + std::string(50, 'S') + "...");
  for (const int row : {2, 3, 5}) {
    // The number of menus shown is compared, since the last menu would still be the one from the
    // row before.
    const std::size_t before = menus_.shown.size();
    List().RightClick(0, kText, row);
    EXPECT_EQ(menus_.shown.size(), before) << "no pop-up on an empty or heading row " << row;
  }
  EXPECT_FALSE(fresh.projectMade);
}

TEST_F(ZuviHorizonTabs, CreateProjectMarksTheMustOutcomeOnlyWhenConfirmed) {
  CKeyResultArea& sales = KRA("Sales");
  CMustOutcome& target = InKRA(sales, "Ten clients");
  AnsweredProjectDialog dialog;
  ScopedScreenService<ProjectDialog> scope(dialog);
  Show();
  dialog.confirm = false;
  // Row 0 is the category's empty row and row 1 the heading Sales, so the must outcome is row 2. A
  // cancelled dialog must leave no project, no mark and the same screen.
  MenuOf(2, "Create Project...");
  EXPECT_EQ(doc_.GetProjectList().GetCount(), 0);
  EXPECT_FALSE(target.projectMade);
  EXPECT_EQ(view_.Shown().group, group::kZuvi);

  dialog.confirm = true;
  MenuOf(2, "Create Project...");
  ASSERT_TRUE(dialog.preset);
  EXPECT_EQ(dialog.preset->name, "Ten clients");
  // Area, category, must outcome and key result area are all preset, so the new project is tied to
  // the place it was made from.
  EXPECT_EQ((std::vector<std::int32_t>{dialog.preset->areaId, dialog.preset->categoryId, dialog.preset->mustOutcomeId,
                                       dialog.preset->keyResultAreaId}),
            (std::vector<std::int32_t>{areaId_, work_->id, target.id, sales.id}));
  ASSERT_EQ(doc_.GetProjectList().GetCount(), 1);
  EXPECT_TRUE(target.projectMade);
  // The link is stored as the new project's id, so it has to match the project that was added to
  // the list.
  EXPECT_EQ(target.projectId, doc_.GetProjectList().GetAt(0)->id);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kProject, screen::kProjectMustOutcome, GetToday()}));
}

TEST_F(ZuviHorizonTabs, CreateVelmBlockPutsTheBlockWhereTheDialogSaysAndShowsIt) {
  const Time sunday = MakeLocalTime(1999, 6, 13);
  const Time day = MakeLocalTime(1999, 7, 1);
  CVELMProject& project = NewSampleProject(doc_.GetProjectList(), "Portal");
  const struct {
    const char* name;
    std::optional<MoveBlockChoice> answer;
    std::optional<ScreenAddress> shown;  // none: the ZUVI screen stays
  } cases[] = {
      {"to a day with no record yet", MoveBlockChoice{day, BlockTarget::Daily, -1, true},
       ScreenAddress{group::kDaily, screen::kDailyCreate, day}},
      {"to a week", MoveBlockChoice{sunday, BlockTarget::Weekly, -1, true},
       ScreenAddress{group::kWeekly, screen::kWeeklyCreate, sunday}},
      {"to a project", MoveBlockChoice{sunday, BlockTarget::Project, project.id, true},
       ScreenAddress{group::kProject, screen::kProjectCreate, sunday}},
      {"to a project that is gone", MoveBlockChoice{sunday, BlockTarget::Project, 99, true}, std::nullopt},
      {"cancelled", std::nullopt, std::nullopt},
  };
  AnsweredBlockDialog dialog;
  ScopedScreenService<MoveBlockDialog> scope(dialog);
  for (const auto& c : cases) {
    // Each round adds another must outcome to the same category, and its name is the case's name,
    // so the block's outcome can be checked against it.
    CMustOutcome& source = Unassigned(c.name);
    const PlanLinks links = doc_.GetAreaLinks();
    source.NewAction(links)->text = "First step";
    source.NewAction(links)->text = "Second step";
    Show();
    const int blocks = doc_.plan().blocks.GetCount();
    // The id the next block will get is read beforehand, so that the new block can be found by it
    // afterwards.
    const std::int32_t made = doc_.plan().blocks.GetNextId();
    dialog.answer = c.answer;
    // The last row is the empty one, so the newest must outcome is the one before it: row 0 of 2
    // in the first round, row 1 of 3 in the second.
    MenuOf(List().Items(0, kText) - 2, "Create VELM Block...");
    ASSERT_TRUE(dialog.preset) << c.name;
    EXPECT_EQ(dialog.preset->date, sunday) << c.name;
    EXPECT_EQ(dialog.preset->target, BlockTarget::Weekly) << c.name;
    EXPECT_TRUE(dialog.preset->createMode) << c.name;
    EXPECT_EQ(source.blockMade, c.shown.has_value()) << c.name << ": marked only when a block was made";
    // Cancelling and naming a project that does not exist end alike: no block is added, no mark is
    // set and the screen stays.
    if (!c.shown) {
      EXPECT_EQ(doc_.plan().blocks.GetCount(), blocks) << c.name;
      EXPECT_EQ(view_.Shown().group, group::kZuvi) << c.name;
      continue;
    }
    ASSERT_EQ(doc_.plan().blocks.GetCount(), blocks + 1) << c.name;
    EXPECT_EQ(view_.Shown(), *c.shown) << c.name;
    const CVELMBlock& block = *doc_.plan().blocks.FindBlock(made);
    EXPECT_EQ(block.outcome, c.name);
    EXPECT_EQ(block.GetActionCount(), 2) << c.name;
    EXPECT_EQ(block.GetAction(doc_.plan().actions, 1)->text, "Second step") << c.name;
    EXPECT_EQ(source.GetActionCount(), 2) << c.name << ": the must outcome keeps its actions";
  }
  // The day had no record before, so finding one with a single order shows that placing the block
  // created it.
  EXPECT_EQ(doc_.plan().dayPlans.FindDay(day)->GetOrderCount(), 1);
  // Two cases aimed at a project, but one of them named id 99, so this project holds a single
  // block.
  EXPECT_EQ(project.blockIds.size(), 1u);
  EXPECT_TRUE(doc_.plan().blocks.FindBlock(project.blockIds[0])->must);
  EXPECT_EQ(doc_.GetProjectList().GetCurrentId(), project.id);
}

TEST_F(ZuviHorizonTabs, MovesSendingAndCreateKRAChangeTheRecordsAndDropWhatIsGone) {
  CMustOutcome& first = Unassigned("First");
  Unassigned("Second");
  Unassigned("Third");
  Show();
  MenuOf(0, "Move to 1 Year Tab");
  EXPECT_EQ(first.horizon, k1Year);
  // First has left the tab but not the category, so Second and Third keep the numbers 2 and 3
  // instead of closing up.
  EXPECT_EQ(Rows(List()), (Lines{"2 Second", "3 Third", "(none) (none)"}));
  MenuOf(0, "Send to Accomplishments");
  // Sending to the accomplishments only marks the record: it can still be read at index 1 though
  // the list no longer shows it.
  EXPECT_TRUE(work_->GetMustOutcomeAt(1)->accomplished);
  EXPECT_EQ(Rows(List()), (Lines{"3 Third", "(none) (none)"}));

  List().Click(0, kText, 0);
  // The id is copied because the next command deletes the record; it serves to show that nothing
  // can be found under it any more.
  const std::int32_t third = work_->GetMustOutcomeAt(2)->id;
  ASSERT_EQ(Current(), third);
  MenuOf(0, "Create KRA");
  ASSERT_EQ(work_->GetKRACount(), 1);
  EXPECT_EQ(work_->GetKRAAt(0)->name, "Third");
  EXPECT_EQ(work_->GetKRAAt(0)->number, 1);
  EXPECT_EQ(work_->FindMustOutcomeAnywhere(third), nullptr);
  // The first row takes new unassigned must outcomes, "1 Third" is the heading of the new key
  // result area, and the last row takes must outcomes inside it.
  EXPECT_EQ(Rows(List()), (Lines{"(none) (none)", "1 Third", "(none) (none)"}));
  EXPECT_EQ(Current(), -1) << "the deleted must outcome is no longer worked on";
}

TEST_F(ZuviHorizonTabs, AssignMovesTheMustOutcomeToAnyKeyResultArea) {
  // Sixty areas make the submenu long enough to show entries sharing a command or running into
  // commands used elsewhere.
  for (int k = 0; k < 60; ++k) KRA("Area " + std::to_string(k + 1));
  CMustOutcome& loose = Unassigned("Loose");
  const std::int32_t looseId = loose.id;
  Show();
  List().Click(0, kText, 0);
  ASSERT_EQ(Current(), looseId);
  const Lines menu = MenuOf(0);
  EXPECT_EQ(std::count_if(menu.begin(), menu.end(), [](const std::string& line) { return line.starts_with("  Area"); }),
            60);
  std::vector<int> commands;
  for (const MenuItem& entry : menus_.last().items.back().submenu) commands.push_back(entry.command);
  // Both checks below need sorted numbers: unique finds only neighbouring duplicates, and
  // binary_search requires an ordered range.
  std::sort(commands.begin(), commands.end());
  EXPECT_EQ(std::unique(commands.begin(), commands.end()), commands.end()) << "every entry has its own command";
  for (const int taken : {command::kExportArea, command::kImportArea, command::kIndicators,
                          command::kCreateProject, command::kSendToAccomplishments}) {
    EXPECT_FALSE(std::binary_search(commands.begin(), commands.end(), taken)) << taken;
  }

  MenuOf(0, "Area 60");
  EXPECT_EQ(work_->GetMustOutcomeCount(), 0);
  ASSERT_EQ(work_->GetKRAAt(59)->GetMustOutcomeCount(), 1);
  EXPECT_EQ(work_->GetKRAAt(59)->GetMustOutcomeAt(0)->text, "Loose");
  EXPECT_EQ(Current(), -1) << "the source is gone: the first row (empty) is chosen";

  // The empty row of Area 60 is last, so Loose is the one before it. The list has 1 empty row, 60
  // headings with an empty row each, and Loose: 122 items, which makes this row 120.
  const int lastRow = List().Items(0, kText) - 2;
  ASSERT_EQ(List().Text(0, kText, lastRow), "Loose");
  menus_.shown.clear();
  MenuOf(lastRow, "Area 60");
  EXPECT_EQ(work_->GetKRAAt(59)->GetMustOutcomeCount(), 1) << "assigned where it is: nothing changes";
}

TEST_F(ZuviHorizonTabs, CapturedItemsBecomeKeyResultAreasMustOutcomesAndActions) {
  Show();
  GridDriver captures = Captures();
  // The last row is the empty one, so each text is added below the one before.
  for (const char* text : {"Hire", "Train", "Grow"}) captures.Type(0, kCapture, captures.Items(0, kCapture) - 1, text);
  ASSERT_EQ(work_->GetCapturedCount(), 3);
  captures.Click(0, kCapture, 0);
  // There is no key result area to put the must outcomes in, so this entry is greyed, and choosing
  // it must leave the three captured items alone.
  menus_.Choose("New 30 Day Must Outcome(s) in");
  captures.RightClick(0, kCapture, 0);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"New Key Result Area(s)", "-", "New 30 Day Must Outcome(s)", "New 30 Day Must Outcome(s) in~", "-",
                   "New 90 Day Must Outcome(s)", "New 90 Day Must Outcome(s) in~", "-", "New 6 Month Must Outcome(s)",
                   "New 6 Month Must Outcome(s) in~", "-", "New 1 Year Must Outcome(s)",
                   "New 1 Year Must Outcome(s) in~", "-", "New Action(s) in~"}))
      << "without key result areas or must outcomes";
  EXPECT_EQ(work_->GetCapturedCount(), 3) << "a greyed entry does nothing";

  captures.Click(0, kCapture, 0);
  // Shift extends the selection from row 0 to row 1. The right-click below lands on a selected
  // row, so the command turns both Hire and Train into key result areas.
  captures.Click(0, kCapture, 1, Qt::ShiftModifier);
  menus_.Choose("New Key Result Area(s)");
  captures.RightClick(0, kCapture, 1);
  EXPECT_EQ(work_->GetKRACount(), 2);
  EXPECT_EQ(captures.Lines(), (Lines{"Grow", "<none>"}));
  EXPECT_EQ(Rows(List()), (Lines{"(none) (none)", "1 Hire", "(none) (none)", "2 Train", "(none) (none)"}))
      << "the tabs show what the capture made";

  // The 90 Day tab is opened to show that the tabs go back to the first one after a capture
  // command. The horizon itself comes from the menu entry chosen.
  PickTab(1);
  captures.Click(0, kCapture, 0);
  menus_.Choose("New 90 Day Must Outcome(s)");
  captures.RightClick(0, kCapture, 0);
  EXPECT_EQ(tabs().tabs().currentIndex(), 0) << "the tabs start again from 30 Day";
  ASSERT_EQ(work_->GetMustOutcomeCount(), 1);
  EXPECT_EQ(work_->GetMustOutcomeAt(0)->horizon, k90Day);
  EXPECT_EQ(work_->GetCapturedCount(), 0);

  captures.Type(0, kCapture, 0, "Call the bank");
  const std::int32_t item = work_->capturedIds.front();
  captures.Click(0, kCapture, 0);
  // Grow became a must outcome in the step before, so it is now an entry under "New Action(s) in".
  menus_.Choose("Grow");
  captures.RightClick(0, kCapture, 0);
  ASSERT_EQ(work_->GetMustOutcomeAt(0)->GetActionCount(), 1);
  // A captured item is itself an action. Comparing ids and not texts shows that it was moved into
  // the must outcome and not replaced by a copy.
  EXPECT_EQ(work_->GetMustOutcomeAt(0)->GetActionId(0), item) << "the same action moves";
}

}  // namespace
}  // namespace velm::test
