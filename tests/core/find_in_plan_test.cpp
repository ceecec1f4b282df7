/*
 * Checks the plan-wide text search: which texts it reads, the order of its hits, the screen each
 * hit leads to, and what following a hit does to the current project and contact. The fixture
 * fills one Plan through its stores, and Search prepares the typed query before handing it to
 * FindInPlan, so both steps are exercised together. Rows then reduces the hits to their displayed
 * texts and navigation numbers, which lets whole result lists be compared in order. Time zone and
 * clock are fixed, so the expected dates do not depend on the machine.
 */
#include "core/find_in_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "core/plan.h"
#include "core/screen_ids.h"
#include "journal/plan_commitments.h"
#include "platform/clock.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A hit as the list shows it, with where it leads.
struct Row {
  std::string section, step, where;
  // Filled from the hit's numeric section and step, while the strings above come from its display
  // texts.
  int group, screen;

  // ElementsAre compares rows with this operator; being defaulted, it also covers a field added
  // later.
  bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's namespace. Without
// it a mismatch would print the raw bytes of the row.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.section << " | " << row.step << " | " << row.where << " -> (" << row.group << ", " << row.screen << ")";
}

std::vector<Row> Rows(const std::vector<CFindResult>& hits) {
  std::vector<Row> rows;
  for (const CFindResult& hit : hits) rows.push_back({hit.sectionText, hit.stepText, hit.whereText, hit.section, hit.step});
  return rows;
}

// Answers the by-when question with no date, so a commitment can be added without a real dialog.
class NoByWhen : public ByWhenDialog {
 public:
  std::optional<Time> AskByWhen(Time) override { return std::nullopt; }
};

// Remembers the project the list made current.
class RecordedView : public ProjectView {
 public:
  void SetCurrentProject(std::int32_t projectId) override { current = projectId; }
  void ProjectModified() override {}
  // No test uses -2 as an id, so a later match on 4 proves that SetCurrentProject was called.
  std::int32_t current = -2;
};

class Find : public testing::Test {
 protected:
  // With the default sections argument the search covers all sections, as the first test shows.
  std::vector<CFindResult> Search(std::string_view typed, const FindSections& sections = {}) {
    return FindInPlan(plan_, PrepareFindQuery(typed), sections, today_);
  }
  CDayPlan& Day(Time date) { return plan_.dayPlans.FindOrCreateDay(date); }
  CVELMBlock& DayBlock(Time date, const char* outcome, const char* purpose) {
    CVELMBlock& block = *Day(date).AddNewBlock(plan_);
    block.outcome = outcome;
    block.purpose = purpose;
    return block;
  }
  CVELMProject& AddProject(std::int32_t id, const char* name) {
    auto project = std::make_unique<CVELMProject>();
    project->id = id;
    project->name = name;
    // The plan's project store takes ownership; the reference returned is to the stored project,
    // since the local pointer is empty after the move.
    return *plan_.projects.Append(std::move(project));
  }
  CContact& AddContact(const char* last, const char* first) {
    CContact& contact = *plan_.contacts.NewContact();
    contact.Text(ContactText::LastName) = last;
    contact.Text(ContactText::FirstName) = first;
    return contact;
  }

  // Declared first because members are initialised in declaration order, and the MakeLocalTime
  // calls below must already see New York time.
  test::ScopedTimeZone zone_{test::kNewYork};
  // The clock stands at ten in the morning, while today_ is midnight of the same day, the form in
  // which the search receives it.
  ScopedClock clock_{MakeLocalTime(1999, 6, 16, 10)};
  Plan plan_;
  const Time today_ = MakeLocalTime(1999, 6, 16);
  const Time june15_ = MakeLocalTime(1999, 6, 15);
};

// One "kite" in every kind of text Find reads, in every section.
TEST_F(Find, SearchesTheSectionsInTheirOrderWithTheRowsTheyShow) {
  CDayPlan& day = Day(june15_);
  day.AddCaptureItem(plan_.actions)->text = "Buy a KITE";
  day.AddCommItem(plan_.actions)->text = "call about the kite";
  CVELMBlock& block = DayBlock(june15_, "Kite flown", "fun with kites");
  block.AddNewAction(plan_.actions)->text = "fly the kite";
  block.AddNewAction(plan_.actions)->text = "no match";
  // The event's own times lie in 1990, yet its hit is expected under June 15, 1999: the date comes
  // from the day holding the event.
  day.AddEvent(MakeLocalTime(1990, 1, 1, 9), MakeLocalTime(1990, 1, 1, 10), "kite festival", nullptr);

  // June 15, 1999 is a Tuesday. The page is keyed by the Sunday before it, June 13, which is the
  // date the weekly rows show.
  CWeekPage& week = plan_.weeks.FindOrCreateWeek(june15_);
  week.AddCaptureItem(plan_.actions)->text = "kite string";
  CWeekRole& role = week.AddRole();
  role.title = "Kite maker";
  // Kept from an older plan with the role itself, shown on no screen: no hit.
  role.legacyActions.push_back(std::make_unique<CRoleAction>());
  role.legacyActions.back()->text = "old kite";
  CRoleOutcome& outcome = role.AddOutcome();
  outcome.text = "new kite built";
  outcome.AddAction().text = "glue the kite";
  week.AddNewBlock(plan_)->outcome = "kite club";

  CMonthRecord& june = plan_.months.FindOrCreateMonth(june15_);
  // The achievement is entered before the outcome, but hits 11 and 12 put the outcome first, so
  // the order is the search's own and not that of entry.
  june.NewAchievement(plan_.actions)->text = "kite race won";
  june.NewOutcome(plan_.actions)->text = "kite month";

  CVELMProject& shop = AddProject(7, "Kite Shop");
  // The project's name and this purpose both contain the word, yet only one Must Outcomes row is
  // expected.
  shop.ultimatePurpose = "kites for all";
  shop.AddCapture(plan_.actions)->text = "kite supplier";
  shop.AddNewBlock(plan_.blocks, false)->outcome = "kites in stock";

  plan_.journal.GetEntry(MakeLocalTime(1999, 6, 14), true)->text = "{\\rtf1\\ansi Flew my \\b kite\\b0 today\\par}";

  CContact& ann = AddContact("Kiteson", "Ann");
  *ann.AddNote() = "likes kites";
  ann.NewLogEntry()->followUp = "send the kite";
  NoByWhen noByWhen;
  PlanCommitments commitments(&plan_, noByWhen);
  // AddCommitment yields the id of an action in the plan's shared store, so the text is set there
  // and not on the contact.
  plan_.actions.FindById(*ann.AddCommitment(false, commitments))->text = "lend me a kite";

  // Hits 0 to 5 come from the day, 6 to 10 from the week, 11 and 12 from the month, 13 to 15 from
  // the project, 16 from the journal and 17 to 20 from the contact. The three daily Create rows
  // are the block's outcome, its purpose and the one action that matches.
  const std::vector<CFindResult> hits = Search("kite");
  EXPECT_THAT(
      Rows(hits),
      ElementsAre(Row{"Daily Planner", "Capture", "June 15, 1999", group::kDaily, screen::kDailyCapture},
                  Row{"Daily Planner", "Capture", "June 15, 1999", group::kDaily, screen::kDailyCapture},
                  Row{"Daily Planner", "Create", "June 15, 1999", group::kDaily, screen::kDailyCreate},
                  Row{"Daily Planner", "Create", "June 15, 1999", group::kDaily, screen::kDailyCreate},
                  Row{"Daily Planner", "Create", "June 15, 1999", group::kDaily, screen::kDailyCreate},
                  Row{"Daily Planner", "Schedule", "June 15, 1999", group::kDaily, screen::kDailyCalendar},
                  Row{"Weekly Planner", "Capture", "June 13, 1999", group::kWeekly, screen::kWeeklyCapture},
                  Row{"Weekly Planner", "Capture", "June 13, 1999", group::kWeekly, screen::kWeeklyRolesWithActions},
                  Row{"Weekly Planner", "Capture", "June 13, 1999", group::kWeekly, screen::kWeeklyRolesWithActions},
                  Row{"Weekly Planner", "Capture", "June 13, 1999", group::kWeekly, screen::kWeeklyRolesWithActions},
                  Row{"Weekly Planner", "Create", "June 13, 1999", group::kWeekly, screen::kWeeklyCreate},
                  Row{"Monthly Calendar", "-", "June, 1999", group::kMonthly, screen::kMonthly},
                  Row{"Monthly Calendar", "-", "June, 1999", group::kMonthly, screen::kMonthly},
                  Row{"Project Planner", "Must Outcomes", "Kite Shop", group::kProject, screen::kProjectMustOutcome},
                  Row{"Project Planner", "Capture", "Kite Shop", group::kProject, screen::kProjectCapture},
                  Row{"Project Planner", "Create", "Kite Shop", group::kProject, screen::kProjectCreate},
                  Row{"Journal", "Entry", "June 14, 1999", group::kJournal, screen::kJournalEntry},
                  Row{"Comm. Plan", "A..Z", "Kiteson, Ann", group::kCommunication, screen::kAToZ},
                  Row{"Comm. Plan", "A..Z", "Kiteson, Ann", group::kCommunication, screen::kAToZ},
                  Row{"Comm. Plan", "Log", "Kiteson, Ann", group::kCommunication, screen::kCommunicationLog},
                  Row{"Comm. Plan", "Log", "Kiteson, Ann", group::kCommunication, screen::kCommunicationLog}));
  // Ends the test if the count differs, because the checks below index as far as 20.
  ASSERT_EQ(hits.size(), 21u);
  EXPECT_EQ(hits[0].date, june15_);
  EXPECT_EQ(hits[6].date, MakeLocalTime(1999, 6, 13));
  EXPECT_EQ(hits[11].listCode, 302) << "monthly outcomes before achievements";
  EXPECT_EQ(hits[12].listCode, 301);
  EXPECT_EQ(hits[11].date, MakeLocalTime(1999, 6, 1));
  EXPECT_EQ(hits[13].projectId, 7);
  // A project hit belongs to no particular day, so it carries the today_ given to the search.
  EXPECT_EQ(hits[13].date, today_);
  EXPECT_EQ(hits[16].date, MakeLocalTime(1999, 6, 14));
  EXPECT_EQ(hits[17].contactIndex, 0);
  EXPECT_EQ(hits[19].listCode, 6020);
  EXPECT_EQ(hits[20].date, today_);
  // The word occurs only in the markup of the journal entry, so a hit here would mean that control
  // words were searched.
  EXPECT_THAT(Search("ansi"), IsEmpty()) << "rich text is read as its plain text";
}

TEST_F(Find, TheQueryIsTrimmedAndMatchesAnyCaseInsideWords) {
  CDayPlan& day = Day(june15_);
  for (const char* text : {"Say HELLO to Ben", "Othello tickets", "help", "Élan"}) {
    day.AddCaptureItem(plan_.actions)->text = text;
  }
  // Trimmed, the query finds "HELLO" regardless of case and "Othello" from the middle of the word,
  // but not "help".
  EXPECT_EQ(Search("  hello \t").size(), 2u);
  // Case is ignored for accented letters too, so a typed é finds É.
  EXPECT_EQ(Search("éLAN").size(), 1u);
  EXPECT_EQ(PrepareFindQuery(" \t\r\n "), "");
  // A blank query has to be handled on its own, since an empty string is a substring of every
  // text.
  EXPECT_THAT(Search("   "), IsEmpty());
}

TEST_F(Find, EveryMatchingTextOfABlockIsAHitOfItsOwn) {
  CVELMBlock& block = DayBlock(june15_, "box set", "fix it");
  block.AddNewAction(plan_.actions)->text = "mix paint";
  Day(june15_).AddEvent(MakeLocalTime(1990, 1, 1, 9), MakeLocalTime(1990, 1, 1, 10), "taxi", nullptr);
  std::vector<std::string> steps;
  // The letter occurs in the outcome "box set", the purpose "fix it", the action "mix paint" and
  // the event "taxi", which gives three Create hits and one Schedule hit.
  for (const CFindResult& hit : Search("x")) steps.push_back(hit.stepText);
  EXPECT_THAT(steps, ElementsAre("Create", "Create", "Create", "Schedule"));
}

// A block committed for a whole week is scheduled on its seven days but
// shows on no day's Master Plan until committed to that day: those days
// give no hit that would lead to a screen without it.
TEST_F(Find, OnlyScheduledBlocksAndActionsTheCreateScreensShowAreHits) {
  const Time sunday = MakeLocalTime(1999, 6, 13);
  CWeekPage& week = plan_.weeks.FindOrCreateWeek(sunday);
  CVELMBlock& block = *week.AddNewBlock(plan_);
  block.outcome = "paint the fence";
  block.schedule.CommitWeek(plan_, sunday);
  EXPECT_THAT(Rows(Search("fence")),
              ElementsAre(Row{"Weekly Planner", "Create", "June 13, 1999", group::kWeekly, screen::kWeeklyCreate}));

  // The block is now committed to June 15 itself, while the action added next is not. The second
  // search therefore gives one daily hit, and two weekly ones for the outcome and the action.
  block.schedule.CommitDay(june15_);
  CAction& brush = *block.AddNewAction(plan_.actions);
  brush.text = "buy a fence brush";
  Day(june15_).AddScheduledBlockId(block.id);
  EXPECT_THAT(Rows(Search("fence")),
              ElementsAre(Row{"Daily Planner", "Create", "June 15, 1999", group::kDaily, screen::kDailyCreate},
                          Row{"Weekly Planner", "Create", "June 13, 1999", group::kWeekly, screen::kWeeklyCreate},
                          Row{"Weekly Planner", "Create", "June 13, 1999", group::kWeekly, screen::kWeeklyCreate}))
      << "the action is not committed to the day, so the day shows only the block";
}

TEST_F(Find, AContactsFieldsGiveOneHitAndEachNoteAnother) {
  CContact& ben = AddContact("Benson", "Ben");
  ben.Text(ContactText::Email) = "ben@benson.example";
  ben.Text(ContactText::Info) = "Benson & Sons";
  *ben.AddNote() = "Ben's birthday in May";
  *ben.AddNote() = "nothing";
  AddContact("Other", "Olga");
  // The word stands in the last name, the e-mail and the info text, but these fields share a
  // single row.
  EXPECT_THAT(Rows(Search("benson")),
              ElementsAre(Row{"Comm. Plan", "A..Z", "Benson, Ben", group::kCommunication, screen::kAToZ}));
  // One hit is for the fields and one for the birthday note; the other note and the other contact
  // do not match.
  EXPECT_EQ(Search("ben").size(), 2u);
}

TEST_F(Find, OnlyTheTickedSectionsAreSearched) {
  Day(june15_).AddCaptureItem(plan_.actions)->text = "pay rent";
  plan_.journal.GetEntry(june15_, true)->text = "paid the rent";
  EXPECT_THAT(Search("rent", {false, false, false, false, false, false}), IsEmpty());
  // The first flag belongs to the daily section, so turning it off alone drops "pay rent" and
  // keeps the journal entry.
  EXPECT_THAT(Rows(Search("rent", {false, true, true, true, true, true})),
              ElementsAre(Row{"Journal", "Entry", "June 15, 1999", group::kJournal, screen::kJournalEntry}));
}

TEST_F(Find, AHitMakesItsProjectOrContactCurrentOnlyWhileItExists) {
  AddProject(4, "Garden");
  AddContact("Adams", "Amy");
  plan_.contacts.SetCurrent(1);
  RecordedView view;

  // Only the project id is set here, and only the contact index in the next result. Project 4 is
  // still current at the end, so a field left at its default selects nothing.
  CFindResult project;
  project.projectId = 4;
  MakeFindResultCurrent(plan_, project, &view);
  EXPECT_EQ(plan_.projects.GetCurrentId(), 4);
  EXPECT_EQ(view.current, 4);

  CFindResult contact;
  contact.contactIndex = 0;
  MakeFindResultCurrent(plan_, contact, &view);
  EXPECT_EQ(plan_.contacts.GetCurrentIndex(), 0);

  // Neither project 9 nor contact 3 exists, so both earlier choices stay as they were.
  CFindResult gone;
  gone.projectId = 9;
  gone.contactIndex = 3;
  MakeFindResultCurrent(plan_, gone, &view);
  EXPECT_EQ(plan_.projects.GetCurrentId(), 4);
  EXPECT_EQ(view.current, 4);
  EXPECT_EQ(plan_.contacts.GetCurrentIndex(), 0);
}

}  // namespace
}  // namespace velm
