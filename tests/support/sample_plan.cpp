#include "tests/support/sample_plan.h"

#include <optional>

#include "planners/roles_with_actions.h"
#include "planners/weekly_master_plan.h"

namespace velm::test {
namespace {

struct SampleEvent {
  int startHour, startMinute, endHour, endMinute;
  const char* text;
};

void AddEvents(CDayPlan& day, std::initializer_list<SampleEvent> events) {
  for (const SampleEvent& e : events) {
    day.AddEvent(EventTime(e.startHour, e.startMinute), EventTime(e.endHour, e.endMinute), e.text, nullptr);
  }
}

// A block of the day with its actions, as the Master Plan makes them.
void AddBlock(Plan& plan, CDayPlan& day, const char* outcome, const char* purpose,
              std::initializer_list<const char*> actions) {
  CVELMBlock* block = day.AddNewBlock(plan);
  block->outcome = outcome;
  block->purpose = purpose;
  block->nickName = std::string(outcome).substr(0, 50);
  for (const char* text : actions) block->AddNewAction(plan.actions)->text = text;
}

// The month's outcomes, the first already reached, and its achievements.
void AddMonth(Plan& plan, Time today) {
  CMonthRecord& month = plan.months.FindOrCreateMonth(today);
  month.NewOutcome(plan.actions)->text = "Quarterly report approved by the board";
  month.GetOutcome(plan.actions, 0)->done = true;
  month.NewOutcome(plan.actions)->text = "Run 80 km over the month";
  month.NewOutcome(plan.actions)->text = "Summer holiday booked and paid";
  month.NewAchievement(plan.actions)->text = "Choir concert sung without notes";
  month.NewAchievement(plan.actions)->text = "Home office cleared and filed";
}

// A project block of a professional category, two of its actions scheduled
// onto the day, one of them already done, and the prepared outcome and
// purpose texts the record dialogs pick from.
void AddProjectWork(Plan& plan, Time today) {
  CImprovementArea& area = *plan.areas.NewProfessional();
  area.name = "Corvans Consulting";
  CImprovementCategory& workspace = area.NewCategory(0);
  workspace.name = "Workspace";
  CVELMProject& project = NewSampleProject(plan.projects, "Home office renovation", 4, area.id, workspace.id);

  CVELMBlock& block = *plan.blocks.NewBlock();
  block.outcome = "Home office ready before the new contract starts";
  block.nickName = block.outcome.substr(0, 50);
  block.purpose = "Room to do my best work without distraction";
  block.role = "Consultant";
  block.byWhen = AddDays(today, 12);
  block.hasDate = true;
  project.AddBlock(plan.blocks, block.id);
  const struct {
    const char* text;
    int minutes;
    int dueInDays;
    bool done;
  } actions[] = {{"Order the standing desk", 45, 3, false},
                 {"Paint the walls a light grey", 0, 10, false},
                 {"Run network cable to the desk", 90, 0, false},
                 {"Measure the room", 30, -2, true}};
  for (const auto& each : actions) {
    CAction& action = *block.AddNewAction(plan.actions);
    action.text = each.text;
    action.done = each.done;
    if (each.dueInDays != 0) {
      action.byWhen = AddDays(today, each.dueInDays);
      action.hasDate = true;
    }
    if (each.minutes > 0) action.schedule.SetDay(plan, today, true, each.minutes * 60, false);
  }

  for (const char* outcome : {"Run a half marathon by October", "Read one book a month",
                              "A vegetable garden that feeds us through the summer"}) {
    plan.outcomeLists.AddEntry(outcome, -1, -1);
  }
  for (const char* outcome : {"Desk set up for long hours of focused work", "A quiet corner for client calls"}) {
    plan.outcomeLists.AddEntry(outcome, kProfessionalArea, workspace.id);
  }
  for (const char* purpose : {"So the board decides on facts", "Room to think clearly",
                              "To stay healthy and strong for my family"}) {
    plan.purposes.AddPurpose(purpose);
  }
}

// The project group's other records: two more projects in the chooser (the
// first stays current), a project block and must outcomes to celebrate,
// one of them inside a key result area.
void AddProjectCelebrations(Plan& plan) {
  const std::int32_t current = plan.projects.GetCurrentId();
  NewSampleProject(plan.projects, "Website relaunch", 8);
  NewSampleProject(plan.projects, "Summer garden", 12);
  plan.projects.SetCurrentProject(current, nullptr);

  CVELMProject& project = *plan.projects.GetCurrentProject();
  CVELMBlock& sold = *project.AddNewBlock(plan.blocks, false);
  sold.outcome = "Old desk sold and collected";
  sold.nickName = sold.outcome;
  sold.accomplished = true;

  std::int32_t nextMustOutcomeId = plan.areas.HighestMustOutcomeId() + 1;
  PlanLinks links{nextMustOutcomeId, &plan.actions, &plan.projects, &plan.outcomeLists};
  CMasterCategory& workspace = *plan.areas.GetProfessionalAt(0)->categories[0];
  CMustOutcome& hours = workspace.NewMustOutcome(links);
  hours.text = "Quiet office hours agreed with the family";
  CKeyResultArea& clients = workspace.NewKRA();
  clients.name = "Clients";
  CMustOutcome& retainers = clients.NewMustOutcome(links);
  retainers.text = "Three new retainer clients signed";
  CFulfillmentArea& family = *plan.areas.NewPersonal();
  family.name = "Family";
  CFulfillmentCategory& health = family.NewCategory(plan.areas.NextFreeCategoryId());
  health.name = "Health";
  CMustOutcome& walks = health.NewMustOutcome(links);
  walks.text = "An evening walk together every day";
  for (CMustOutcome* sent : {&hours, &retainers, &walks}) sent->accomplished = true;
}

// The week's own blocks as its Master Plan makes them, each standing for an
// untitled role's outcome: times, a must action, a done action and a block
// already accomplished.
void AddWeek(Plan& plan, Time today) {
  struct SampleAction {
    const char* text;
    int minutes;
    bool must, done;
  };
  struct SampleBlock {
    const char* outcome;
    const char* purpose;
    std::initializer_list<SampleAction> actions;
    bool accomplished;
  };
  const SampleBlock blocks[] = {
      {"Spring newsletter in every client's inbox",
       "Keep our clients close",
       {{"Write the lead article", 60, false, false},
        {"Collect photos from the team", 30, false, true},
        {"Send it to the printer", 15, true, false}},
       false},
      {"Garden beds ready for planting", "Fresh vegetables all summer",
       {{"Buy compost", 30, false, false}, {"Dig the beds", 120, true, false}}, false},
      {"Tax return filed", "Peace of mind", {{"Gather the receipts", 45, false, true}}, true},
  };
  CWeekPage& week = plan.weeks.IndexedWeek(today, plan);
  WeeklyMasterPlan master(plan, week);
  for (const SampleBlock& sample : blocks) {
    const int s = week.GetBlockCount();
    master.EndEdit(s, PlanColumn::Outcome, 0, sample.outcome, {});
    master.EndEdit(s, PlanColumn::Purpose, 0, sample.purpose, {});
    int i = 1;
    for (const SampleAction& each : sample.actions) {
      master.EndEdit(s, PlanColumn::Action, i, each.text, {});
      CAction& action = *week.GetAction(s, i - 1);
      action.defaultDuration = each.minutes * 60;
      action.must = each.must;
      week.FindRoleOutcomeByBlockId(week.GetBlock(s)->id)->GetActionAt(i - 1)->must = each.must;
      if (each.done) master.Toggle(s, PlanColumn::Done, i);
      ++i;
    }
    if (sample.accomplished) master.Toggle(s, PlanColumn::Done, 0);
  }
  CVELMBlock& garden = *week.GetBlock(1);
  garden.byWhen = AddDays(today, 4);
  garden.hasDate = true;
}

// The week's roles as the Roles Capture with Actions screen makes them:
// titles for two of the Master Plan's roles, a role of its own with numbered
// outcomes and actions, and captures still waiting.
void AddWeekRoles(Plan& plan, Time today) {
  CWeekPage& week = plan.weeks.IndexedWeek(today, plan);
  RolesWithActions roles(plan, week);
  roles.EndEdit(0, RolesColumn::Role, 0, "Marketing lead", {});
  roles.EndEdit(1, RolesColumn::Role, 0, "Gardener", {});
  const int s = week.GetRoleCount();
  roles.EndEdit(s, RolesColumn::Role, 0, "Father", {});
  roles.EndEdit(s, RolesColumn::Outcome, 0, "Weekend at the lake with the kids", {});
  roles.EndEdit(s, RolesColumn::Purpose, 0, "Time together", {});
  roles.EndEdit(s, RolesColumn::Action, 0, "Check the weather", {});
  roles.EndEdit(s, RolesColumn::Action, 1, "Pack the tent", {});
  roles.EndEdit(s, RolesColumn::Outcome, 2, "Homework routine settled", {});
}

// The week's loose ends on its Capture screen: captures, a follow-up ahead
// of a typed communication, and a project block planned into the week.
void AddWeekCaptures(Plan& plan, Time today) {
  CWeekPage& week = plan.weeks.IndexedWeek(today, plan);
  for (const char* capture : {"Plan the team offsite", "Renew the car insurance", "Ideas for Mum's birthday"}) {
    week.AddCaptureItem(plan.actions)->text = capture;
  }
  CAction& followUp = *plan.actions.NewAction();
  followUp.text = "Ann: decision on the new contract";
  week.AddFollowUpId(followUp.id);
  week.AddCommItem(plan.actions)->text = "Call the printer about the newsletter";

  CVELMProject& project = *plan.projects.GetCurrentProject();
  CVELMBlock& block = *plan.blocks.NewBlock();
  block.outcome = "Client workshop materials ready";
  block.nickName = block.outcome;
  project.AddBlock(plan.blocks, block.id);
  for (const char* text : {"Draft the agenda", "Print the handouts"}) {
    CAction& action = *block.AddNewAction(plan.actions);
    action.text = text;
    action.schedule.SetWeek(plan, WeekKey(today), true, 60 * 60, false);
  }
}

}  // namespace

CVELMProject& NewSampleProject(CProjectList& projects, const std::string& name, int weeks, std::int32_t areaId,
                               std::int32_t categoryId) {
  struct Answer : ProjectDialog {
    int weeks;
    explicit Answer(int w) : weeks(w) {}
    std::optional<ProjectSettings> AskProject(const ProjectSettings& preset) override {
      ProjectSettings settings = preset;
      settings.weeks = weeks;
      return settings;
    }
  } answer(weeks);
  projects.NewProject(answer, nullptr, name, areaId, categoryId);
  return *projects.GetCurrentProject();
}

Time EventTime(int hour, int minute) { return MakeLocalTime(1990, 1, 1, hour, minute); }

Plan SamplePlan(Time today) {
  Plan plan;
  CDayPlan& day = plan.dayPlans.IndexedDay(today, plan);
  AddEvents(day, {{7, 0, 7, 45, "Run along the river"},
                  {9, 30, 10, 15, "Team stand-up"},
                  {11, 0, 13, 30, "Lunch with Ann Corvans at the harbour"},
                  {15, 0, 16, 0, "Dentist"},
                  {19, 30, 21, 0, "Choir rehearsal"}});
  AddBlock(plan, day, "Quarterly report sent to the board", "So the board decides on facts",
           {"Collect the figures from finance", "Draft the summary", "Send it to Ann for review"});
  AddBlock(plan, day, "A calm, tidy home office", "Room to think clearly", {"Clear the desk", "File the receipts"});
  for (const char* capture : {"Call the bank about the mortgage", "Book flights for the summer", "Buy milk"}) {
    day.AddCaptureItem(plan.actions)->text = capture;
  }
  day.AddCommItem(plan.actions)->text = "Email Ben the meeting notes";

  CDayPlan& tomorrow = plan.dayPlans.IndexedDay(AddDays(today, 1), plan);
  AddEvents(tomorrow, {{8, 0, 9, 0, "Breakfast meeting"}, {14, 0, 17, 0, "Workshop: planning the year"}});

  AddMonth(plan, today);
  plan.journal.GetEntry(today, true)->text = "A good day: the report is finished.";
  plan.journal.GetEntry(AddDays(today, -2), true)->text = "Walked to work; thought about the summer.";
  AddProjectWork(plan, today);
  AddProjectCelebrations(plan);
  AddWeek(plan, today);
  AddWeekCaptures(plan, today);
  AddWeekRoles(plan, today);
  plan.quickCapturePad = "Ideas for the weekend:\r\nvisit the market\r\nrepair the bike\r\nask Ben about the boat";
  return plan;
}

}  // namespace velm::test
