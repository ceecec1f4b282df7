// Every group whose screens show a record chosen on its chooser, driven
// through one story as a user drives it: two records made with different
// contents, chosen in turn, one modified and one deleted, another plan
// opened and a record made there. After each step every screen of the group
// draws what its grids' models answer, the current record's content and no
// other record's, and what is typed lands in the current record alone.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <set>

#include "categories/area_of_management_list.h"
#include "categories/numbered_rows.h"
#include "categories/screens/area_name_dlg.h"
#include "core/command_ids.h"
#include "decisions/decision.h"
#include "decisions/outcomes_step.h"
#include "decisions/screens/decision_dialogs.h"
#include "framework/drop_down_button.h"
#include "framework/model_pane.h"
#include "fulfilment/category_list_rows.h"
#include "opportunity/assessment.h"
#include "opportunity/assessment_rows.h"
#include "opportunity/screens/opportunity_dialogs.h"
#include "projects/project_capture_list.h"
#include "projects/screens/project_dlg.h"
#include "shell/screen_table.h"
#include "tests/support/chooser_menu.h"
#include "tests/support/drawn_rows.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

class GroupRecordStory;
using Step = std::function<void(GroupRecordStory& story, const std::string& name)>;

// A group as its story drives it: where it is typed into and how a user
// makes, chooses, renames and deletes one of its records (no rename or
// delete where the group's screens offer none).
struct RecordGroup {
  const char* name;
  int group;
  const char* chooser;
  // The screen and the grid where the story types, and where the typed
  // texts show; a text typed is a new row of the grid.
  int typedOn;
  const char* typedInto;
  int typedColumn;
  Step make;
  Step choose;
  Step rename;
  // Deletes the record shown; the first record left is then shown.
  Step remove;
  // The texts the plan holds for the record with that name.
  std::function<std::vector<std::string>(CVELMDoc& doc, const std::string& name)> contentOf;
};

// A group as a failed expectation names it.
void PrintTo(const RecordGroup& group, std::ostream* out) { *out << group.name; }

void TypeName(QLineEdit& edit, const std::string& name, QDialog& dialog) {
  TypeOver(edit, QString::fromStdString(name));
  dialog.accept();
}

// Records held apart from their list, as a list.
template <class Record>
struct List {
  const std::vector<const Record*>& records;
  int GetCount() const { return static_cast<int>(records.size()); }
  const Record* GetAt(int i) const { return records[static_cast<std::size_t>(i)]; }
};

// The texts of the record named `name` in `list`: `count` of them, each `text`.
template <class List, class Count, class Text>
std::vector<std::string> TextsOf(const List& list, const std::string& name, Count count, Text text) {
  for (int i = 0; i < list.GetCount(); ++i) {
    const auto& record = *list.GetAt(i);
    if (record.name != name) continue;
    std::vector<std::string> texts;
    for (int k = 0; k < count(record); ++k) texts.push_back(text(record, k));
    return texts;
  }
  return {"(no record " + name + ")"};
}

class GroupRecordStory : public ScreenTest, public testing::WithParamInterface<RecordGroup> {
 public:
  GroupRecordStory() { QApplication::setActiveWindow(&frame_); }

  const RecordGroup& group() const { return GetParam(); }
  // The group's step, taken on the typing screen as a user would.
  void Take(const Step& step, const std::string& name) {
    GoTo(group().group, group().typedOn, GetToday());
    step(*this, name);
  }
  CDropDownButton& chooser() { return Find<CDropDownButton>(group().chooser); }
  void Choose(const std::string& entry) { ChooseFromChooser(chooser(), menus_, entry); }
  CVELMDoc& doc() { return doc_; }
  ScriptedUi& ui() { return ui_; }

  // Types on the typing screen into the grid's row past the record's texts.
  void Type(const std::string& current, const std::string& text) {
    GoTo(group().group, group().typedOn, GetToday());
    const int row = static_cast<int>(group().contentOf(doc_, current).size());
    Grid(group().typedInto).Type(0, group().typedColumn, row, text);
    QApplication::processEvents();
  }

  // Every screen of the group draws what its models answer: the current
  // record's texts on the typing screen, the other records' nowhere.
  void ExpectDrawn(const std::string& step, const std::vector<std::string>& shown,
                   const std::vector<std::string>& absent) {
    for (const ScreenEntry& entry : ScreensOf(group().group)) {
      if (!entry.make) continue;
      GoTo(group().group, entry.screen, GetToday());
      std::set<std::string> drawn;
      for (CModelPane* pane : Find<QWidget>(entry.objectName).findChildren<CModelPane*>()) {
        if (!pane->isVisible()) continue;
        EXPECT_EQ(DrawnDifference(*pane), "") << step << ", screen " << entry.screen;
        for (int c = 0; c < pane->GetColumnCount(); ++c) {
          for (int s = 0; s < pane->GetSectionCount(); ++s) {
            for (const std::string& text : DrawnColumn(*pane, c, s)) drawn.insert(text);
          }
        }
      }
      for (const std::string& text : absent) {
        EXPECT_FALSE(drawn.contains(text)) << step << ": screen " << entry.screen << " draws " << text;
      }
      if (entry.screen != group().typedOn) continue;
      for (const std::string& text : shown) {
        EXPECT_TRUE(drawn.contains(text)) << step << ": screen " << entry.screen << " lacks " << text;
      }
    }
  }
  std::vector<std::string> ContentOf(const std::string& name) { return group().contentOf(doc_, name); }
  void NewPlan(const char* file) {
    ui_.AnswerNextFileDialog(folder_.Path(file));
    ASSERT_TRUE(doc_.FileNew());
    QApplication::processEvents();
  }
};

TEST_P(GroupRecordStory, EveryScreenDrawsTheChosenRecordAndTypingChangesItAlone) {
  using Texts = std::vector<std::string>;
  NewPlan("story.kvx");
  Take(group().make, "First");
  EXPECT_EQ(chooser().text(), "First");
  Type("First", "first text");
  EXPECT_EQ(ContentOf("First"), Texts{"first text"});
  ExpectDrawn("made the first", {"first text"}, {});

  Take(group().make, "Second");
  EXPECT_EQ(chooser().text(), "Second");
  ExpectDrawn("made the second", {}, {"first text"});
  Type("Second", "second text");
  EXPECT_EQ(ContentOf("Second"), Texts{"second text"});
  EXPECT_EQ(ContentOf("First"), Texts{"first text"}) << "typing changed the record shown alone";
  ExpectDrawn("typed into the second", {"second text"}, {"first text"});

  Take(group().choose, "First");
  EXPECT_EQ(chooser().text(), "First");
  ExpectDrawn("chose the first", {"first text"}, {"second text"});
  Type("First", "more first text");
  EXPECT_EQ(ContentOf("First"), (Texts{"first text", "more first text"}));
  EXPECT_EQ(ContentOf("Second"), Texts{"second text"});

  if (group().rename) {
    Take(group().rename, "First renamed");
    EXPECT_EQ(chooser().text(), "First renamed");
    ExpectDrawn("renamed the first", {"first text", "more first text"}, {"second text"});
  }
  if (group().remove) {
    Take(group().remove, "");
    EXPECT_EQ(chooser().text(), "Second");
    ExpectDrawn("deleted the first", {"second text"}, {"first text", "more first text"});
  }

  NewPlan("other.kvx");
  ExpectDrawn("another plan", {}, {"first text", "second text"});
  Take(group().make, "Third");
  Type("Third", "third text");
  EXPECT_EQ(ContentOf("Third"), Texts{"third text"});
  ExpectDrawn("made a record in the other plan", {"third text"}, {"first text", "second text"});
}

// A chooser entry that asks a name in its dialog.
template <class NameDialog>
Step Named(std::string entry) {
  return [entry](GroupRecordStory& story, const std::string& name) {
    WhenOpen<NameDialog>([name](NameDialog& dialog) { TypeName(*dialog.nameEdit(), name, dialog); });
    story.Choose(entry);
  };
}

// A chooser entry that asks "are you sure" first.
Step Confirmed(std::string entry) {
  return [entry](GroupRecordStory& story, const std::string&) {
    story.ui().AnswerNextMessage(Answer::Yes);
    story.Choose(entry);
  };
}

void ChooseByName(GroupRecordStory& story, const std::string& name) { story.Choose(name); }

const RecordGroup kDecisions{"Decisions",
                             group::kDecisionMaker,
                             "decisionChooser",
                             screen::kDecisionOutcomes,
                             "decisionOutcomesPane",
                             DecisionOutcomes::kOutcome,
                             Named<CDecisionNameDlg>("New Decision..."),
                             ChooseByName,
                             Named<CDecisionNameDlg>("Modify Decision..."),
                             Confirmed("Delete Decision"),
                             [](CVELMDoc& doc, const std::string& name) {
                               return TextsOf(
                                   doc.GetDecisionList(), name, [](const CDecision& d) { return d.GetOutcomeCount(); },
                                   [](const CDecision& d, int i) { return d.GetOutcome(i)->fullText; });
                             }};

const RecordGroup kAssessments{"Assessments",
                               group::kOpportunity,
                               "assessmentChooser",
                               screen::kDesire,
                               "desireListPane",
                               opportunity::DesireList::kName,
                               Named<CAssessmentNameDlg>("New Assesment..."),
                               ChooseByName,
                               Named<CAssessmentNameDlg>("Modify Assesment..."),
                               Confirmed("Delete Assesment"),
                               [](CVELMDoc& doc, const std::string& name) {
                                 return TextsOf(
                                     doc.GetAssessmentList(), name, [](const CAssessment& a) { return a.GetDesireCount(); },
                                     [](const CAssessment& a, int i) { return a.GetDesire(i, false)->name; });
                               }};

const RecordGroup kProjects{"Projects",
                            group::kProject,
                            "projectChooser",
                            screen::kProjectCapture,
                            "projectCaptureList",
                            ProjectCaptureList::kCaptures,
                            Named<CProjectDlg>("New Project..."),
                            ChooseByName,
                            Named<CProjectDlg>("Modify Project..."),
                            Confirmed("Delete Project..."),
                            [](CVELMDoc& doc, const std::string& name) {
                              return TextsOf(
                                  doc.GetProjectList(), name, [](const CVELMProject& p) { return p.GetCaptureCount(); },
                                  [&doc](const CVELMProject& p, int i) { return p.GetCapture(doc.GetActionStore(), i)->text; });
                            }};

// The professional areas of the ZUVI screens, the categories typed into an
// area's category list.
const RecordGroup kZuviAreas{
    "ZuviAreas",
    group::kZuvi,
    "areaChooser",
    screen::kZuviProfessional,
    "categoryList",
    NumberedRows::kText,
    Named<CAreaNameDlg>("New Area of Management..."),
    ChooseByName,
    Named<CAreaNameDlg>("Modify Area of Management..."),
    Confirmed("Delete Area of Management"),
    [](CVELMDoc& doc, const std::string& name) {
      std::vector<const CImprovementArea*> areas;
      for (int i = 0; i < doc.GetAreaList().GetProfessionalCount(); ++i) {
        areas.push_back(doc.GetAreaList().GetProfessionalAt(i));
      }
      return TextsOf(
          List(areas), name, [](const CImprovementArea& a) { return a.GetCount(); },
          [](const CImprovementArea& a, int i) { return a.GetAt(i)->name; });
    }};

// More Fulfillment's categories are made on the ZUVI screens; its chooser
// picks one of them.
const RecordGroup kFulfillmentCategories{
    "MoreFulfillmentCategories",
    group::kFulfillment,
    "masterCategoryButton",
    screen::kVisionForSuccess,
    "fulfillmentRolesPane",
    CategoryListRows::kEntry,
    [](GroupRecordStory& story, const std::string& name) {
      CAreaOfManagementList& areas = story.doc().GetAreaList();
      if (areas.GetPersonalCount() == 0) areas.NewPersonal()->name = "Home";
      areas.GetPersonalAt(0)->NewCategory(areas.NextFreeCategoryId()).name = name;
      story.Choose(name);
    },
    ChooseByName,
    {},
    {},
    [](CVELMDoc& doc, const std::string& name) {
      const CAreaOfManagementList& areas = doc.GetAreaList();
      if (areas.GetPersonalCount() == 0) return std::vector<std::string>{"(no area)"};
      return TextsOf(
          *areas.GetPersonalAt(0), name, [](const CFulfillmentCategory& c) { return c.GetRoleCount(); },
          [](const CFulfillmentCategory& c, int i) { return c.GetRole(i)->name; });
    }};

INSTANTIATE_TEST_SUITE_P(ChosenRecords, GroupRecordStory,
                         testing::Values(kDecisions, kAssessments, kProjects, kZuviAreas, kFulfillmentCategories),
                         [](const testing::TestParamInfo<RecordGroup>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::test
