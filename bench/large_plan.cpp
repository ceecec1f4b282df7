#include "bench/large_plan.h"

#include <optional>
#include <string>

#include "platform/dates.h"

namespace {

constexpr int kDays = 3650;
constexpr int kBlocksPerDay = 3;  // and one more every tenth day: about 12,000
constexpr int kActionsPerBlock = 4;
constexpr int kCapturesPerDay = 3;
constexpr int kProjects = 300;
constexpr int kProjectWeeks = 12;
constexpr int kJournalEntries = 3000;
constexpr int kContacts = 2000;
constexpr int kDecisions = 200;
constexpr int kAssessments = 100;

std::string Sentence(const char* what, int n) {
  return std::string(what) + " number " + std::to_string(n) + ", written as a user writes it";
}

class FixedProject : public velm::ProjectDialog {
 public:
  explicit FixedProject(velm::Time start) : start_(start) {}
  std::optional<velm::ProjectSettings> AskProject(const velm::ProjectSettings& preset) override {
    velm::ProjectSettings settings = preset;
    settings.weeks = kProjectWeeks;
    settings.start = start_;
    return settings;
  }

 private:
  velm::Time start_;
};

void AddBlock(Plan& plan, CDayPlan& day, velm::Time date, int n) {
  CVELMBlock& block = *plan.blocks.NewBlock();
  block.outcome = Sentence("Outcome", n);
  block.nickName = block.outcome.substr(0, 50);
  block.purpose = Sentence("Purpose", n);
  block.role = "Manager";
  block.defaultDuration = 3600;
  block.number = n % 5 + 1;
  CScheduleDay& slot = *block.schedule.FindDay(date, true);
  slot.scheduled = true;
  slot.duration = 3600;
  for (int k = 0; k < kActionsPerBlock; ++k) {
    CAction& action = *plan.actions.NewAction();
    action.ownerBlockId = block.id;
    action.text = Sentence("Action", action.id);
    action.number = k + 1;
    action.defaultDuration = 900;
    action.schedule.FindDay(date, true)->scheduled = true;
    block.actionIds.push_back(action.id);
  }
  day.AppendOrderEntry(block.id);
}

void AddDaysAndWeeks(Plan& plan, velm::Time first) {
  int blockNumber = 0;
  for (int d = 0; d < kDays; ++d) {
    const velm::Time date = velm::AddDays(first, d);
    CDayPlan& day = *plan.dayPlans.FindOrCreateDay(date, true);
    const int blocks = kBlocksPerDay + (d % 10 == 0 ? 1 : 0);
    for (int b = 0; b < blocks; ++b) AddBlock(plan, day, date, ++blockNumber);
    for (int c = 0; c < kCapturesPerDay; ++c) {
      CAction& item = *plan.actions.NewAction();
      item.text = Sentence("Captured item", item.id);
      day.captureItems().push_back(item.id);
    }
    if (d % 7 != 0) continue;
    CWeekPage& week = *plan.weeks.GetWeek(date, true);
    for (int r = 0; r < 3; ++r) {
      CWeekRole& role = week.AddRole();
      role.title = "Role " + std::to_string(r);
      CRoleOutcome& outcome = role.AddOutcome();
      outcome.text = Sentence("Role outcome", d + r);
      outcome.AddAction().text = Sentence("Role action", d);
    }
    if (d % 30 == 0) plan.months.FindOrCreateMonth(date, true)->outcomeIds.push_back(1);
  }
}

void AddProjects(Plan& plan, velm::Time first) {
  for (int p = 0; p < kProjects; ++p) {
    FixedProject dialog(velm::AddDays(first, 7 * (p % 500)));
    plan.projects.NewProject(dialog, nullptr, "Project " + std::to_string(p));
    CVELMProject& project = *plan.projects.GetCurrentProject();
    project.ultimateOutcome = Sentence("Ultimate outcome", p);
    for (int g = 0; g < project.GetGamePlanCount(); ++g) {
      CGamePlan& gamePlan = *project.GetGamePlan(g);
      gamePlan.description = Sentence("Week", g);
      CGamePlanSection& section = *gamePlan.AddSection();
      section.name = "Sales";
      for (int l = 0; l < 3; ++l) section.AddLine()->text = Sentence("Line", l);
    }
  }
}

void AddPeopleAndThoughts(Plan& plan, velm::Time first) {
  for (int j = 0; j < kJournalEntries; ++j) {
    CJournalEntry& entry = *plan.journal.GetEntry(velm::AddDays(first, j), true);
    entry.text = Sentence("Today I learnt something", j) + ". " + Sentence("And then", j);
    entry.keywords = "work; family";
  }
  for (int c = 0; c < kContacts; ++c) {
    CContact& contact = *plan.contacts.NewContact();
    contact.Text(ContactText::LastName) = "Surname" + std::to_string(c);
    contact.Text(ContactText::FirstName) = "Given";
    *contact.AddNote() = Sentence("Note", c);
    CCommunicationLogEntry& log = *contact.NewLogEntry();
    log.time = velm::AddDays(first, c);
    log.item = Sentence("Talked about", c);
  }
  for (int d = 0; d < kDecisions; ++d) {
    CDecision& decision = *plan.decisions.NewDecision(nullptr);
    decision.name = Sentence("Decision", d);
    decision.NewOutcome()->fullText = Sentence("Wanted", d);
    CDecisionOption& option = *decision.NewOption();
    option.fullText = Sentence("Option", d);
    option.NewUpside()->text = "Upside";
    option.NewDownside()->NewMitigation()->text = "Mitigation";
  }
  for (int a = 0; a < kAssessments; ++a) {
    CAssessment& assessment = *plan.assessments.NewAssessment(nullptr);
    assessment.name = "Assessment " + std::to_string(a);
    for (int zone = 0; zone < 4; ++zone) {
      for (int i = 0; i < 5; ++i) assessment.NewZoneItem(zone)->activity = Sentence("Activity", i);
    }
    assessment.NewDesire()->name = "More time";
  }
}

}  // namespace

Plan MakeTenYearPlan() {
  const velm::Time first = velm::MakeLocalTime(2016, 1, 3);
  Plan plan;
  AddDaysAndWeeks(plan, first);
  AddProjects(plan, first);
  AddPeopleAndThoughts(plan, first);
  plan.vision = "A long vision";
  return plan;
}
