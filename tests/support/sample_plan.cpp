#include "tests/support/sample_plan.h"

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

}  // namespace

Time EventTime(int hour, int minute) { return MakeLocalTime(1990, 1, 1, hour, minute); }

Plan SamplePlan(Time today) {
  Plan plan;
  CDayPlan& day = *plan.dayPlans.FindOrCreateDay(today, true, plan);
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

  CDayPlan& tomorrow = *plan.dayPlans.FindOrCreateDay(AddDays(today, 1), true, plan);
  AddEvents(tomorrow, {{8, 0, 9, 0, "Breakfast meeting"}, {14, 0, 17, 0, "Workshop: planning the year"}});

  plan.quickCapturePad = "Ideas for the weekend:\r\nvisit the market\r\nrepair the bike\r\nask Ben about the boat";
  return plan;
}

}  // namespace velm::test
