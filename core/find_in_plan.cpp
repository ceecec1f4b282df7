/*
 * Searches the texts of a plan for a prepared query and lists the places where it occurs.
 * FindInPlan runs one Search over the ticked sections in a fixed order; each section method builds
 * a Place for a record, and the matching texts append rows to the shared hits. The query must have
 * come through PrepareFindQuery, since the search lowers only the plan's texts. Hits hold ids and
 * indexes, not pointers, so MakeFindResultCurrent checks them against the plan again before using
 * them.
 */
#include "core/find_in_plan.h"

#include <algorithm>

#include "core/plan.h"
#include "core/text_prefix.h"
#include "platform/cp1252.h"
#include "platform/date_format.h"
#include "platform/rtf_to_plain.h"

namespace velm {
namespace {


constexpr int kMonthlyOutcomesList = 302;
constexpr int kAchievementsList = 301;
constexpr int kContactLogList = 6020;

// Lower case as the Windows code page knows it: ASCII and the Latin letters
// of Windows-1252.
char32_t LowerLetter(char32_t c) {
  // 0xD7 is the multiplication sign, which stands among the capitals but has no small form.
  // Elsewhere the distance is 0x20: 0xC4 gives 0xE4.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x152:
    case 0x160:
    case 0x17D:
      // These three capitals are directly followed by their small letters: 0x160 gives 0x161.
      return c + 1;
    case 0x178:
      // The small form of 0x178 lies back in the Latin-1 range, so neither distance above fits it.
      return 0xFF;
    default:
      return c;
  }
}

std::string LowerCase(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  // Goes by code points, not bytes, because a letter beyond ASCII takes several bytes in UTF-8.
  for (const char32_t c : DecodeUtf8(text)) AppendUtf8(lower, LowerLetter(c));
  return lower;
}

const char* SectionText(int section) {
  switch (section) {
    case 1: return "Daily Planner";
    case 2: return "Weekly Planner";
    case 3: return "Monthly Calendar";
    case 4: return "Project Planner";
    case 5: return "Journal";
    // Section 6 has no case of its own and is named here.
    default: return "Comm. Plan";
  }
}

const char* StepText(int step) {
  switch (step) {
    case 101: case 201: case 202: case 402: return "Capture";
    case 102: case 203: case 403: return "Create";
    case 103: return "Schedule";
    case 401: return "Must Outcomes";
    case 502: return "Entry";
    case 601: return "A..Z";
    case 602: return "Log";
    // The monthly section's step 3 ends here, so its rows show a dash.
    default: return "-";
  }
}

std::string DayText(Time date) { return FormatLocalTime(date, "%B %d, %Y"); }

// Where the hits of one record lead, and the third text of their rows.
struct Place {
  int section = 0;
  int step = 0;
  int listCode = -1;
  Time date = 0;
  // -1 stands for no project, as it does for no list and no contact in the neighbouring fields.
  std::int32_t projectId = -1;
  int contactIndex = -1;
  std::string whereText;

  // Gives a copy for another screen of the same record. The list code falls back to -1 unless one
  // is passed; it is not carried over from this place.
  Place At(int newStep, int newListCode = -1) const {
    Place place = *this;
    place.step = newStep;
    place.listCode = newListCode;
    return place;
  }
};

class Search {
 public:
  // Keeps a reference to the plan and a view of the query, so both must outlive the search.
  Search(const Plan& plan, std::string_view query, Time today) : plan_(plan), query_(query), today_(today) {}

  void Daily();
  void Weekly();
  void Monthly();
  void Projects();
  void Journal();
  void Communication();

  std::vector<CFindResult> hits;

 private:
  bool Matches(std::string_view text) const {
    // The query is compared as it stands: a capital A left in it could never match, because the
    // text is lowered first.
    return LowerCase(RtfToPlainText(text)).find(query_) != std::string::npos;
  }
  void Text(std::string_view text, const Place& place) {
    if (Matches(text)) Hit(place);
  }
  void Hit(const Place& place) {
    hits.push_back({place.section, place.step, place.listCode, place.date, place.projectId, place.contactIndex,
                    SectionText(place.section), StepText(place.step), place.whereText});
  }
  void Actions(const IdList& ids, const Place& place) {
    for (const std::int32_t id : ids) {
      // An id without an action behind it is skipped.
      if (const CAction* action = plan_.actions.FindById(id)) Text(action->text, place);
    }
  }
  // A day's or week's captured items, then its communication items.
  void CaptureLists(const CPlannerPage& page, const Place& place) {
    Actions(page.captureItems(), place);
    Actions(page.CommListIds(), place);
  }
  // The block's texts, and those of the actions `shown` lets through.
  template <typename ShownAction>
  void Block(const CVELMBlock& block, const Place& place, ShownAction shown) {
    Text(block.outcome, place);
    Text(block.purpose, place);
    for (const std::int32_t id : block.actionIds) {
      const CAction* action = plan_.actions.FindById(id);
      if (action && shown(*action)) Text(action->text, place);
    }
  }
  void Block(const CVELMBlock& block, const Place& place) {
    Block(block, place, [](const CAction&) { return true; });
  }
  // Only what the page's Create screen shows: a block scheduled there from
  // elsewhere, and each of its actions, while committed there.
  void BlockOrder(const CPlannerPage& page, const Place& place) {
    const CBlockIndex::Mode mode = page.IsWeekly() ? CBlockIndex::Mode::Week : CBlockIndex::Mode::Day;
    const auto shown = [&](std::int32_t entry, const CSchedule& schedule) {
      return CBlockIndex::IsShown(entry, schedule, page.GetDate(), mode);
    };
    for (const std::int32_t entry : page.GetBlockOrder()) {
      const CVELMBlock* block = plan_.blocks.FindBlock(BlockIdOfEntry(entry));
      if (!block || !shown(entry, block->schedule)) continue;
      // The actions are tested with the block's entry but with their own schedules, so a block
      // that is shown can still hold actions that give no hit.
      Block(*block, place, [&](const CAction& action) { return shown(entry, action.schedule); });
    }
  }
  void Role(const CWeekRole& role, const Place& place);

  const Plan& plan_;
  std::string_view query_;
  Time today_;
};

void Search::Daily() {
  for (int d = 0; d < plan_.dayPlans.GetCount(); ++d) {
    const CDayPlan& day = *plan_.dayPlans.GetAt(d);
    const Place place{1, 101, -1, day.GetDate(), -1, -1, DayText(day.GetDate())};
    CaptureLists(day, place);
    BlockOrder(day, place.At(102));
    for (int e = 0; e < day.GetEventCount(); ++e) Text(day.GetEvent(e)->text, place.At(103));
  }
}

void Search::Weekly() {
  for (int w = 0; w < plan_.weeks.GetCount(); ++w) {
    const CWeekPage& week = *plan_.weeks.GetAt(w);
    const Place place{2, 201, -1, week.GetDate(), -1, -1, DayText(week.GetDate())};
    CaptureLists(week, place);
    // Roles get the week's place for step 201; Role itself moves its hits to 202.
    for (int r = 0; r < week.GetRoleCount(); ++r) Role(*week.GetRoleAt(r), place);
    BlockOrder(week, place.At(203));
  }
}

// The role's outcomes and their actions are found on the Roles Capture with
// Actions screen, where they are shown. The actions older plans kept with a
// role itself are kept in the file but shown on no screen: no hit.
void Search::Role(const CWeekRole& role, const Place& place) {
  Text(role.title, place.At(202));
  for (const auto& outcome : role.outcomes) {
    Text(outcome->text, place.At(202));
    for (const auto& action : outcome->actions) Text(action->text, place.At(202));
  }
}

void Search::Monthly() {
  for (int m = 0; m < plan_.months.GetCount(); ++m) {
    const CMonthRecord& month = *plan_.months.GetAt(m);
    const Place place{3, 3, -1, month.month, -1, -1, FormatLocalTime(month.month, "%B, %Y")};
    // Both lists lead to the same step, so only the list code tells their hits apart.
    Actions(month.outcomeIds, place.At(3, kMonthlyOutcomesList));
    Actions(month.achievementIds, place.At(3, kAchievementsList));
  }
}

void Search::Projects() {
  for (int p = 0; p < plan_.projects.GetCount(); ++p) {
    const CVELMProject& project = *plan_.projects.GetAt(p);
    // The hits of a project carry today's date and are told apart by its id; the third text of the
    // row is the project's name.
    const Place place{4, 401, -1, today_, project.id, -1, project.name};
    Text(project.ultimateOutcome, place);
    Text(project.ultimatePurpose, place);
    Actions(project.captureIds, place.At(402));
    Actions(project.communicationIds, place.At(402));
    for (int b = 0; b < project.GetBlockCount(plan_.blocks, false); ++b) {
      if (const CVELMBlock* block = project.GetBlock(plan_.blocks, b, false)) Block(*block, place.At(403));
    }
  }
}

void Search::Journal() {
  for (int e = 0; e < plan_.journal.GetCount(); ++e) {
    const CJournalEntry& entry = *plan_.journal.GetAt(e);
    Text(entry.text, {5, 502, -1, entry.date, -1, -1, DayText(entry.date)});
  }
}

void Search::Communication() {
  for (int c = 0; c < plan_.contacts.GetCount(); ++c) {
    const CContact& contact = *plan_.contacts.GetAt(c);
    // The comma stays even when a name is empty, so a contact with only a last name shows as
    // "Smith, ".
    const std::string person = contact.Text(ContactText::LastName) + ", " + contact.Text(ContactText::FirstName);
    const Place place{6, 601, -1, today_, -1, c, person};
    bool anyField = false;
    // Stops at the first field that matches, so the fields of a contact give one hit at most,
    // however many hold the query. Each matching note below adds a hit of its own.
    for (std::size_t f = 0; f < kContactTextCount && !anyField; ++f) {
      anyField = Matches(contact.Text(static_cast<ContactText>(f)));
    }
    if (anyField) Hit(place);
    for (int n = 0; n < contact.GetNoteCount(); ++n) Text(*contact.GetNote(n), place);
    const Place log = place.At(602, kContactLogList);
    for (int l = 0; l < contact.GetLogCount(); ++l) {
      const CCommunicationLogEntry& entry = *contact.GetLogEntry(l);
      // Each of the four texts counts by itself: an entry with the query in both item and outcome
      // gives two hits.
      for (const std::string* text : {&entry.item, &entry.outcome, &entry.purpose, &entry.followUp}) Text(*text, log);
    }
    // Commitments of both kinds lead to the log's place, those with the flag true first.
    for (const bool mine : {true, false}) {
      for (int i = 0; i < contact.GetCommitmentCount(mine); ++i) {
        if (const CAction* action = plan_.actions.FindById(*contact.GetCommitment(i, mine))) Text(action->text, log);
      }
    }
  }
}

}  // namespace

std::string PrepareFindQuery(std::string_view typed) {
  // White space inside the query stays and must match: "  Call  Bob " becomes "call  bob", with
  // both inner spaces.
  return LowerCase(TrimmedWhiteSpace(typed));
}

std::vector<CFindResult> FindInPlan(const Plan& plan, std::string_view query, const FindSections& sections,
                                    Time today) {
  // An empty string is found in every text, so without this test each text searched would become a
  // hit.
  if (query.empty()) return {};
  Search search(plan, query, today);
  if (sections.daily) search.Daily();
  if (sections.weekly) search.Weekly();
  if (sections.monthly) search.Monthly();
  if (sections.project) search.Projects();
  if (sections.journal) search.Journal();
  if (sections.communication) search.Communication();
  // Hits is a member, so it would be copied without the move; the search ends here and no longer
  // needs it.
  return std::move(search.hits);
}

void MakeFindResultCurrent(Plan& plan, const CFindResult& hit, ProjectView* view) {
  // The plan may have changed since the search. When the project's id is no longer found, the
  // current project stays as it is.
  if (hit.projectId != -1 && plan.projects.FindById(hit.projectId)) {
    plan.projects.SetCurrentProject(hit.projectId, view);
  }
  // Hits outside the communication section carry -1 and leave the current contact alone; the upper
  // bound guards against a list that has become shorter since the search.
  if (hit.contactIndex >= 0 && hit.contactIndex < plan.contacts.GetCount()) {
    plan.contacts.SetCurrent(hit.contactIndex);
  }
}

}  // namespace velm
