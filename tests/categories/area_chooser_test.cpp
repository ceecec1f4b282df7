// The ZUVI area chooser without its button: the area shown per kind, the
// caption, the menus and the area commands.
#include <gtest/gtest.h>

#include <deque>

#include "categories/area_chooser.h"
#include "core/command_ids.h"
#include "core/screen_ids.h"
#include "platform/scripted_ui.h"
#include "tests/support/scripted_menus.h"

namespace velm {
namespace {

using Lines = std::vector<std::string>;

// Stands in for the chooser's dialogs: it hands out queued answers in order and logs each New or
// Modify question with its arguments, so a test can check what was asked as well as what came of
// it.
class ScriptedChooserDialogs : public AreaChooserDialogs {
 public:
  std::deque<std::optional<NewAreaDetails>> answers;
  std::vector<std::string> asked;

  std::optional<NewAreaDetails> AskNewArea(AreaKind kind, std::int32_t number) override {
    asked.push_back("new " + std::to_string(kind) + " #" + std::to_string(number));
    return Next();
  }
  std::optional<NewAreaDetails> AskModifyArea(AreaKind kind, std::int32_t areaId, const std::string& name) override {
    asked.push_back("modify " + std::to_string(kind) + " " + std::to_string(areaId) + " " + name);
    return Next();
  }
  std::optional<AreaKind> AskAreaKind(const std::string&) override { return std::nullopt; }

 private:
  // One queue serves both New and Modify, and front() on an empty deque is undefined, so a test
  // must queue an answer for each of these dialogs it opens. A nullopt entry plays the cancelled
  // dialog.
  std::optional<NewAreaDetails> Next() {
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

const Lines kCommands{"-", "New Area of Management...", "Modify Area of Management...",
                      "Delete Area of Management"};
// With no area to work on, Modify and Delete carry the ~ mark while New stays without it.
const Lines kCommandsWithoutArea{"-", "New Area of Management...", "Modify Area of Management...~",
                                 "Delete Area of Management~"};

// Takes the lines by value, so the commands are appended to a copy. The default suits a view that
// shows an area.
Lines With(Lines lines, const Lines& commands = kCommands) {
  lines.insert(lines.end(), commands.begin(), commands.end());
  return lines;
}

// Holds one list, chooser and script per test. Show, Menu, Choose and Caption work on these same
// members, so each call sees what the earlier ones left behind.
class AreaChooserTest : public testing::Test {
 protected:
  CImprovementArea& AddCompany(const char* name, const char* company, const char* department, const char* team) {
    CImprovementArea& area = *areas_.NewCompany();
    area.name = name;
    area.company = company;
    area.department = department;
    area.team = team;
    return area;
  }
  // The group is the same in each call and only the screen varies; a test that wants a view
  // outside these screens calls SetView itself.
  void Show(int screen) { chooser_.SetView(areas_, 7, screen); }
  Lines Menu() { return test::MenuLines(chooser_.BuildMenu(areas_).items); }
  // The command of the menu entry with the text, as the user chooses it.
  bool Choose(const std::string& text) {
    // The menu is built afresh, so the command id fits the areas as they are now. It is kept in a
    // local because item points into it.
    const PopupMenu menu = chooser_.BuildMenu(areas_);
    const MenuItem* item = FindMenuItem(menu.items, text);
    // A missing entry throws instead of returning false, because the tests expect false from a
    // cancelled or declined command.
    if (!item) throw std::runtime_error("no entry " + text);
    return chooser_.RunCommand(areas_, PlanLinks{nextMustOutcomeId_}, item->command, dialogs_, ui_);
  }
  std::string Caption() const { return chooser_.Caption(areas_); }

  CAreaOfManagementList areas_;
  AreaChooser chooser_;
  ScriptedChooserDialogs dialogs_;
  ScriptedUi ui_;
  std::int32_t nextMustOutcomeId_ = 0;
};

TEST_F(AreaChooserTest, EachKindShowsItsRememberedAreaAcrossGroups) {
  Show(screen::kZuviProfessional);
  EXPECT_EQ(Caption(), "<No Area of Management>");
  EXPECT_EQ(Menu(), With({"<My Area of Management>~"}, kCommandsWithoutArea));

  areas_.NewProfessional()->name = "Consulting";
  CImprovementArea& teaching = *areas_.NewProfessional();
  teaching.name = "Teaching";
  areas_.NewPersonal()->name = "Family";
  CFulfillmentArea& health = *areas_.NewPersonal();
  health.name = "Health";
  Show(screen::kZuviProfessional);
  EXPECT_EQ(Caption(), "Consulting") << "the first area of the kind";
  EXPECT_TRUE(Choose("Teaching"));
  EXPECT_EQ(Caption(), "Teaching");
  EXPECT_EQ(areas_.GetCurrentProfessionalId(), teaching.id);
  EXPECT_EQ(Menu(), With({"Consulting", "Teaching*"}));

  Show(screen::kZuviPersonal);
  EXPECT_EQ(Caption(), "Family");
  Choose("Health");
  // Leaving for a project screen empties the caption but must not forget the choices: Teaching and
  // Health come back below without being chosen again.
  chooser_.SetView(areas_, group::kProject, screen::kProjectMustOutcome);
  EXPECT_EQ(Caption(), "<No Area of Management>") << "outside the ZUVI screens";
  EXPECT_EQ(areas_.GetCurrentCompanyId(), -1);
  Show(screen::kZuviProfessional);
  EXPECT_EQ(Caption(), "Teaching");
  Show(screen::kZuviPersonal);
  EXPECT_EQ(Caption(), "Health");
  EXPECT_EQ(areas_.GetCurrentPersonalId(), health.id);

  // SetCurrentId changes the remembered id in the chooser, and the following Show makes the view
  // take it up.
  chooser_.SetCurrentId(areas_.GetProfessionalAt(0)->id, screen::kZuviProfessional);
  Show(screen::kZuviProfessional);
  EXPECT_EQ(Caption(), "Consulting") << "set from another screen";
  // The four areas hold ids 0 to 3, so 77 finds nothing.
  chooser_.SetCurrentId(77, screen::kZuviProfessional);
  Show(screen::kZuviProfessional);
  EXPECT_EQ(Caption(), "Consulting") << "an id that names no area falls back to the first";
}

TEST_F(AreaChooserTest, CompanyAreasNestByCompanyAndDepartment) {
  AddCompany("C", "C", "", "");
  AddCompany("T", "C", "D", "T");
  AddCompany("D", "C", "D", "");
  AddCompany("Loose", "", "", "");
  AddCompany("D", "O", "D", "");
  AddCompany("Nameless", "O", "D", "Z");
  Show(screen::kZuviCompany);
  // Companies form the outer level, departments the next, and areas stand beneath. T was added
  // before D, yet D is listed first. Loose and Nameless get no entry; the name Nameless equals
  // none of its own company, department and team texts, unlike the names of the listed areas.
  EXPECT_EQ(Menu(), With({"C", "  C*", "  D", "    D", "    T", "O", "  D", "    D"}));
  ASSERT_TRUE(Choose("T"));
  EXPECT_EQ(Caption(), "T");
  EXPECT_EQ(areas_.GetCurrentCompanyId(), areas_.GetCompanyAt(1)->id);

  chooser_.SetCurrentId(areas_.GetCompanyAt(3)->id, screen::kZuviCompany);
  Show(screen::kZuviCompany);
  EXPECT_EQ(Caption(), "Loose") << "an area without a company shows only when set from elsewhere";
}

TEST_F(AreaChooserTest, AreasPastTheListedIdsTakeIdsOfTheirOwn) {
  // The names run from Area 0 to Area 102. Area 100 takes the last id of the listed range, so Area
  // 101 and Area 102 are the two that need ids from elsewhere.
  for (int n = 0; n < 103; ++n) areas_.NewPersonal()->name = "Area " + std::to_string(n);
  Show(screen::kZuviPersonal);
  const PopupMenu menu = chooser_.BuildMenu(areas_);
  std::vector<int> ids;
  for (const MenuItem& item : menu.items) {
    if (!item.separator) ids.push_back(item.command);
  }
  // adjacent_find compares neighbours only, so the ids must be sorted for equal ones to meet.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "no two entries share an id";
  EXPECT_EQ(FindMenuItem(menu.items, "Area 100")->command, command::kLastListedArea);
  // Running the command shows that an id outside the listed range also leads back to its area.
  ASSERT_TRUE(Choose("Area 102"));
  EXPECT_EQ(Caption(), "Area 102");
}

TEST_F(AreaChooserTest, NewModifyAndDeleteWorkOnTheShownArea) {
  Show(screen::kZuviPersonal);
  // The answers are used up in this order: the first New is cancelled, the second creates Family,
  // and Modify renames it to Home.
  dialogs_.answers = {std::nullopt, NewAreaDetails{"Family", "", "", ""}, NewAreaDetails{"Home", "", "", ""}};
  EXPECT_FALSE(Choose("New Area of Management..."));
  EXPECT_EQ(Caption(), "<No Area of Management>");
  EXPECT_TRUE(Choose("New Area of Management..."));
  EXPECT_EQ(Caption(), "Family");
  EXPECT_EQ(areas_.GetCurrentPersonalId(), 0);
  EXPECT_TRUE(Choose("Modify Area of Management..."));
  EXPECT_EQ(Caption(), "Home");
  // The cancelled dialog used no number, so #1 is offered twice. Modify is asked with the id 0 and
  // the name from before the change.
  EXPECT_EQ(dialogs_.asked, (Lines{"new 703 #1", "new 703 #1", "modify 703 0 Family"}));

  // The answer has to be queued before Choose, because the question is put while the command runs.
  ui_.AnswerNextMessage(Answer::No);
  EXPECT_FALSE(Choose("Delete Area of Management"));
  EXPECT_EQ(areas_.GetPersonalCount(), 1);
  ui_.AnswerNextMessage(Answer::Yes);
  EXPECT_TRUE(Choose("Delete Area of Management"));
  EXPECT_EQ(areas_.GetPersonalCount(), 0);
  EXPECT_EQ(Caption(), "<No Area of Management>");
  EXPECT_EQ(ui_.messages().back().text, "Are You Sure You Want to Delete this Area of Management?");
  EXPECT_EQ(ui_.messages().back().buttons, MessageButtons::YesNo);

  AddCompany("C Co.", "C Co.", "", "");
  Show(screen::kZuviCompany);
  dialogs_.answers = {NewAreaDetails{"D Dept.", "C Co.", "D Dept.", ""}};
  EXPECT_TRUE(Choose("Modify Area of Management..."));
  EXPECT_EQ(areas_.GetCompanyAt(0)->department, "D Dept.");
  // Filling in the department moves the area one level down: it now stands under the D Dept.
  // heading instead of directly under C Co.
  EXPECT_EQ(Menu(), With({"C Co.", "  D Dept.", "    D Dept.*"}));
}

TEST_F(AreaChooserTest, DeletingFallsBackToTheFirstRemainingArea) {
  areas_.NewProfessional()->name = "A";
  areas_.NewProfessional()->name = "B";
  areas_.NewProfessional()->name = "C";
  Show(screen::kZuviProfessional);
  Choose("C");
  ui_.AnswerNextMessage(Answer::Yes);
  Choose("Delete Area of Management");
  // The fallback is the first area, not B, the neighbour of the deleted one. The remembered id
  // must move along, or it would still name the deleted area.
  EXPECT_EQ(Caption(), "A");
  EXPECT_EQ(areas_.GetCurrentProfessionalId(), areas_.GetProfessionalAt(0)->id);
}

}  // namespace
}  // namespace velm
