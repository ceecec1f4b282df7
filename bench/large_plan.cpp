/*
 * Fills a plan with generated records whose number grows with the scale. MakeLargePlan fixes the
 * last day and counts back to the first, then passes the same plan to helpers that add days with
 * blocks and actions, then projects, then journal, contacts, decisions and assessments. Texts,
 * names and dates come from loop counters and record ids, not from chance or today's date, so runs
 * can be compared.
 */
#include "bench/large_plan.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/dates.h"
#include "tests/support/typed_texts.h"

namespace {

constexpr int kDaysPerScale = 3650;
constexpr int kBlocksPerDay = 2;  // and one more every fifth day
constexpr int kActionsPerBlock = 5;
constexpr int kScheduledActionsPerBlock = 1;
constexpr int kCapturesPerDay = 6;
constexpr int kProjectsPerScale = 300;
constexpr int kProjectWeeks = 12;
constexpr int kJournalEntriesPerScale = 3000;
constexpr int kContactsPerScale = 2000;
constexpr int kDecisionsPerScale = 200;
constexpr int kAssessmentsPerScale = 100;

// Cycles through the sample texts and appends `n`, which tells repeats apart: with 10 samples, 23
// picks the fourth and ends in 23. `n` is expected to be zero or more, as the cast wraps negative
// values.
std::string Text(int n) {
  const auto& texts = velm::test::kTypedTexts;
  return std::string(texts[static_cast<std::size_t>(n) % texts.size()]) + " " + std::to_string(n);
}

// Answers the project dialog without a user: it keeps the preset but for the length and start
// date, so NewProject can run unattended.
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
  block.outcome = Text(n);
  block.nickName = block.outcome.substr(0, 50);
  block.purpose = Text(n + 5);
  block.role = n % 2 ? "Manager" : "Père de famille";
  block.defaultDuration = 3600;
  block.number = n % 5 + 1;
  CScheduleDay& slot = *block.schedule.FindDay(date, true);
  slot.scheduled = true;
  slot.duration = 3600;
  for (int k = 0; k < kActionsPerBlock; ++k) {
    CAction& action = *plan.actions.NewAction();
    // Action and block refer to each other by id, so this field and the push into `actionIds`
    // below must agree.
    action.ownerBlockId = block.id;
    action.text = Text(action.id);
    action.number = k + 1;
    action.defaultDuration = 900;
    if (k < kScheduledActionsPerBlock) action.schedule.FindDay(date, true)->scheduled = true;
    block.actionIds.push_back(action.id);
  }
  day.AppendOrderEntry(block.id);
}

void AddDaysAndWeeks(Plan& plan, velm::Time first, int days) {
  int blockNumber = 0;
  for (int d = 0; d < days; ++d) {
    const velm::Time date = velm::AddDays(first, d);
    CDayPlan& day = plan.dayPlans.FindOrCreateDay(date);
    // Days 0, 5, 10 and so on get three blocks, the others two: 3,650 days make 7,300 + 730 =
    // 8,030 blocks.
    const int blocks = kBlocksPerDay + (d % 5 == 0 ? 1 : 0);
    for (int b = 0; b < blocks; ++b) AddBlock(plan, day, date, ++blockNumber);
    // Captured items are actions listed by the day and given no owner block.
    for (int c = 0; c < kCapturesPerDay; ++c) {
      CAction& item = *plan.actions.NewAction();
      item.text = Text(item.id + 3);
      day.captureItems().push_back(item.id);
    }
    // The week page is made on every seventh day counted from the first; other days stop here.
    if (d % 7 != 0) continue;
    CWeekPage& week = plan.weeks.FindOrCreateWeek(date);
    for (int r = 0; r < 3; ++r) {
      CWeekRole& role = week.AddRole();
      role.title = r == 0 ? "Père" : "Role " + std::to_string(r);
      CRoleOutcome& outcome = role.AddOutcome();
      outcome.text = Text(d + r);
      outcome.AddAction().text = Text(d + 7);
    }
    if (d % 30 == 0) plan.months.FindOrCreateMonth(date).outcomeIds.push_back(1);
  }
}

void AddProjects(Plan& plan, velm::Time first, int count) {
  for (int p = 0; p < count; ++p) {
    // Start dates are a week apart and repeat after 500 projects, so project 500 starts with
    // project 0.
    FixedProject dialog(velm::AddDays(first, 7 * (p % 500)));
    plan.projects.NewProject(dialog, nullptr, "Projet n° " + std::to_string(p));
    // Relies on NewProject having made the new project the current one.
    CVELMProject& project = *plan.projects.GetCurrentProject();
    project.ultimateOutcome = Text(p);
    for (int g = 0; g < project.GetGamePlanCount(); ++g) {
      CGamePlan& gamePlan = *project.GetGamePlan(g);
      gamePlan.description = Text(g + p);
      CGamePlanSection& section = *gamePlan.AddSection();
      section.name = "Ventes & après-vente";
      for (int l = 0; l < 3; ++l) section.AddLine()->text = Text(l + g);
    }
  }
}

void AddPeopleAndThoughts(Plan& plan, velm::Time first, int scale) {
  for (int j = 0; j < kJournalEntriesPerScale * scale; ++j) {
    // One entry a day from the first; 3,000 entries per 3,650 days stay within the plan's span.
    CJournalEntry& entry = *plan.journal.GetEntry(velm::AddDays(first, j), true);
    entry.text = Text(j) + ".\r\n" + Text(j + 1) + "\r\n" + Text(j + 2);
    entry.keywords = "work; family; café";
  }
  for (int c = 0; c < kContactsPerScale * scale; ++c) {
    CContact& contact = *plan.contacts.NewContact();
    contact.Text(ContactText::LastName) = c % 3 ? "Müller-" + std::to_string(c) : "O’Brien-" + std::to_string(c);
    contact.Text(ContactText::FirstName) = c % 2 ? "Zoë" : "François";
    *contact.AddNote() = Text(c);
    CCommunicationLogEntry& log = *contact.NewLogEntry();
    log.time = velm::AddDays(first, c);
    log.item = Text(c + 1);
  }
  for (int d = 0; d < kDecisionsPerScale * scale; ++d) {
    CDecision& decision = *plan.decisions.New(nullptr);
    decision.name = Text(d);
    decision.NewOutcome()->fullText = Text(d + 1);
    CDecisionOption& option = *decision.NewOption();
    option.fullText = Text(d + 2);
    option.NewUpside()->text = "Plus de temps libre";
    option.NewDownside()->NewMitigation()->text = "Mitigation – ask for help";
  }
  for (int a = 0; a < kAssessmentsPerScale * scale; ++a) {
    CAssessment& assessment = *plan.assessments.New(nullptr);
    assessment.name = "Assessment " + std::to_string(a);
    for (int zone = 0; zone < 4; ++zone) {
      for (int i = 0; i < 5; ++i) assessment.NewZoneItem(zone)->activity = Text(i + zone);
    }
    assessment.NewDesire()->name = "More time with the kids";
  }
}

}  // namespace

Plan MakeLargePlan(int scale) {
  const int days = kDaysPerScale * scale;
  // Days run from here up to 26 December 2026, as the end date itself is not reached.
  const velm::Time first = velm::AddDays(velm::MakeLocalTime(2026, 12, 27), -days);
  Plan plan;
  AddDaysAndWeeks(plan, first, days);
  AddProjects(plan, first, kProjectsPerScale * scale);
  AddPeopleAndThoughts(plan, first, scale);
  plan.vision = "Une vie équilibrée – health, family, work";
  return plan;
}
