#include "tests/support/plan_fixture.h"

#include <bit>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "tests/support/byte_builder.h"
#include "tests/support/typed_texts.h"

namespace velm::test {

void PrintTo(const PlanVersion& version, std::ostream* out) { *out << version.name; }

Time FixtureDay() { return MakeLocalTime(2026, 12, 14); }
Time FixtureWeek() { return MakeLocalTime(2026, 12, 13); }
Time FixtureMonth() { return MakeLocalTime(2026, 12, 1); }
Time FixtureStamp() { return MakeLocalTime(2026, 12, 14, 10, 30); }

namespace {

// Every third day holds a journal entry and a contact, every seventh a week
// page, every thirtieth a project.
constexpr int kDaysPerNote = 3;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerProject = 30;

int Every(int days, int per) { return (days + per - 1) / per; }

// Writes one plan file of version v, each store in the layout that version
// gave it, with the records of `days` days. Kept apart from the program's
// writers on purpose.
class FixtureWriter {
 public:
  FixtureWriter(int v, int days, StringForm form) : v_(v), days_(days), out_(form) {}

  ByteBuilder& out() { return out_; }
  std::vector<std::size_t>& starts() { return starts_; }
  void Item() { starts_.push_back(out_.bytes().size()); }

  void Time32(Time t) { out_.Int(static_cast<std::int32_t>(t)); }
  void Float(float value) { Raw(std::bit_cast<std::uint32_t>(value), 4); }
  void Double(double value) { Raw(std::bit_cast<std::uint64_t>(value), 8); }
  void Ids(std::initializer_list<std::int32_t> ids) {
    out_.Int(static_cast<std::int32_t>(ids.size()));
    out_.Ints(ids);
  }
  void Strings(std::initializer_list<std::string_view> texts) {
    out_.Int(static_cast<std::int32_t>(texts.size()));
    for (const auto text : texts) out_.Str(text);
  }

  // Day d has actions 2d+1 (of block d+1) and 2d+2 (captured).
  void Actions() {
    Item();
    out_.Int(2 * days_);
    for (int d = 0; d < days_; ++d) {
      Action(d, 2 * d + 1, d + 1, true);
      Action(d, 2 * d + 2, -1, false);
    }
    out_.Int(2 * days_ + 1);  // next id
  }

  void Blocks() {
    Item();
    out_.Int(days_);
    for (int d = 0; d < days_; ++d) Block(d);
    out_.Int(days_ + 1);  // next id
  }

  void DayPlans() {
    Item();
    out_.Int(days_);
    for (int d = 0; d < days_; ++d) {
      Time32(Day(d));
      Ids({2 * d + 2});                                // captured
      if (v_ == 110) Ids({5});                         // a list 1.1 kept and later dropped
      if (v_ >= 120 && v_ <= 140) Ids({0, d + 1});     // scheduled blocks before the block order knew them
      Ids({});                                         // typed communication items
      if (v_ >= 110) Ids({2 * d + 2});                 // follow-ups
      out_.Int(1);
      Time32(MakeLocalTime(1990, 1, 1, 9));
      Time32(MakeLocalTime(1990, 1, 1, 10));
      if (v_ < 140) out_.Int(0);
      out_.Str(Typed(d, "Dentist"));
      if (v_ >= 140) out_.Int(1).Ints({d + 1, -1});
      BlockOrder(d);
    }
  }

  void Weeks() {
    Item();
    out_.Int(Every(days_, kDaysPerWeek));
    for (int d = 0; d < days_; d += kDaysPerWeek) {
      Time32(WeekOf(d));
      Ids({});                          // typed communication items
      if (v_ >= 110) Ids({2 * d + 2});  // follow-ups
      Ids({2 * d + 2});                 // captured
      if (v_ == 110) Ids({5});
      if (v_ >= 120 && v_ <= 140) Ids({0, d + 1});
      out_.Int(1);
      Role(d);
      BlockOrder(d);
    }
  }

  void Months() {
    Item();
    out_.Int(1);
    Time32(FixtureMonth());
    Ids({1});
    Ids({2});
  }

  void Projects() {
    Item();
    const int projects = Every(days_, kDaysPerProject);
    out_.Int(projects);
    for (int d = 0; d < days_; d += kDaysPerProject) Project(d);
    out_.Int(projects + 1).Int(1);  // next number, current id
  }

  void Journal() {
    Item();
    out_.Int(Every(days_, kDaysPerNote));
    for (int d = 0; d < days_; d += kDaysPerNote) {
      Time32(Day(d));
      out_.Str(Typed(d, "Good day")).Str("sun");
    }
  }

  void Contacts() {
    Item();
    out_.Int(Every(days_, kDaysPerNote));
    for (int d = 0; d < days_; d += kDaysPerNote) Contact(d);
  }

  void Project(int d) {
    out_.Int(d / kDaysPerProject + 1).Str(Typed(d, "House")).Int(2);  // id, name, weeks
    Time32(FixtureWeek());
    if (v_ > 130) {
      out_.Str("On track");
      Time32(FixtureStamp());
    }
    if (v_ >= 110 && v_ < 130) out_.Int(0);
    if (v_ >= 130) out_.Ints({0, 0, 10});  // area, category, must outcome
    out_.Str(Typed(d, "New roof", 1)).Str("Dry");
    Ids({2});
    Ids({});
    Ids({1});
    if (v_ >= 110 && v_ < 130) {
      for (int list = 0; list < 4; ++list) Strings({"old"});
    }
    if (v_ >= 130) {
      Strings({"Permit"});
      Strings({"Ladder"});
    }
    if (v_ > 145) out_.Int(0);  // key result area
    if (v_ >= 160) {
      out_.Int(0).Int(1);  // current game plan, count
      Time32(FixtureWeek());
      GamePlan();
    }
  }

  void Contact(int d) {
    out_.Str(Typed(d, "Doe")).Str("Jane");
    for (int text = 2; text < 14; ++text) out_.Str("");
    Strings({Typed(d, "Met at the fair", 1)});
    out_.Int(1);
    Time32(FixtureStamp());
    out_.Str("Offer").Str("Deal").Str("Grow").Str("Call back");
    Ids({1});
    Ids({});
  }

  void Areas() {
    Item();
    if (v_ >= 130) {
      out_.Int(1).Str("Work").Int(0).Int(1);
      ImprovementCategory();
      out_.Int(1);  // next category id
      if (v_ >= 142) out_.Str("Acme").Str("Sales").Str("North");
      out_.Int(1).Str("Home").Int(1).Int(1);
      FulfilmentCategory();
      out_.Int(1);
    }
    if (v_ >= 142) out_.Int(1).Str("Acme Inc").Int(2).Int(0).Int(0).Str("Acme").Str("").Str("");
    out_.Int(3);  // next area id
  }

  void RestOfPlan() {
    if (v_ >= 133) {
      Item();
      out_.Str("Remember milk");
    }
    if (v_ == 142) {
      Item();
      out_.Int(1).Int(3007);  // show nick names, action view
    }
    if (v_ >= 142) Matrix();
    if (v_ >= 144) {
      Decisions();
      Assessments();
    }
    if (v_ >= 145) {
      Item();
      Strings({"Serve others"});
    }
    if (v_ >= 146) {
      Item();
      out_.Int(13);  // must-outcome id counter
      for (const std::string_view text : {"I am", "Be kind", "See far", "Serve"}) {
        Item();
        out_.Str(text);
      }
      Item();
      Ids({1});
      Item();
      out_.Str("Because");
    }
    if (v_ >= 147) {
      Item();
      out_.Int(1).Str("Win the league").Int(703).Int(0);
    }
  }

 private:
  void Raw(std::uint64_t bits, int size) {
    for (int k = 0; k < size; ++k) out_.Byte(static_cast<std::uint8_t>(bits >> (8 * k)));
  }

  // Before 1.2 actions and blocks kept seven durations and a list of ids.
  void OldSpansAndList() {
    for (int day = 0; day < 7; ++day) out_.Int(60 * day);
    Ids({9});
  }

  // The day's date: the fixture's day, and each day after the first one earlier.
  static Time Day(int d) { return AddDays(FixtureDay(), -d); }
  static Time WeekOf(int d) { return AddDays(FixtureWeek(), -d / kDaysPerWeek * kDaysPerWeek); }

  // The fixture's own text on the first day, typed texts after it.
  // `other` picks another of them for a second text of the same day.
  std::string Typed(int d, std::string_view first, int other = 0) const {
    if (d == 0) return std::string(first);
    return typed_[static_cast<std::size_t>(d + other) % typed_.size()] + " " + std::to_string(d);
  }

  // Those that Windows-1252 holds: the older programs wrote nothing else.
  static std::vector<std::string> TypedTexts() {
    std::vector<std::string> texts;
    for (const std::string_view text : kTypedTexts) {
      if (const auto bytes = EncodeCp1252(text)) texts.push_back(*bytes);
    }
    return texts;
  }

  void Action(int d, std::int32_t id, std::int32_t owner, bool full) {
    out_.Int(id);
    if (v_ >= 120) out_.Int(owner);
    if (v_ == 100) out_.Int(0);
    out_.Int(full ? 1 : 0).Str(full ? "lever" : "");
    Time32(full ? Day(d) : 0);
    out_.Int(full ? 1 : 0).Int(full ? 1800 : 0).Int(full ? 1 : -1).Int(full ? 1 : 0);
    Float(full ? 2.5f : 0.0f);
    out_.Str(full ? Typed(d, "Call the bank") : Typed(d, "Buy stamps", 1));
    if (v_ < 120) OldSpansAndList();
    out_.Str(full ? "phone" : "");
    if (v_ >= 120) Schedule(d, full);
    if (v_ >= 146) out_.Int(full ? 1 : 0);
  }

  void Block(int d) {
    out_.Int(d + 1).Int(v_ >= 120 ? 1 : 77);  // id; project id, or a value old files discard
    Time32(FixtureStamp());
    out_.Int(1).Str("Father").Str("focus");
    Time32(Day(d));
    out_.Int(1).Int(7200).Int(1).Int(1).Int(5);  // has date, duration, number, must, reserved
    if (v_ >= 110) out_.Int(1);                  // cleared
    if (v_ < 120) OldSpansAndList();
    out_.Str("car");
    if (v_ >= 120) Schedule(d, true);
    const std::string outcome = Typed(d, "Fit and well");
    const std::string nickName = Typed(d, "Fit");
    out_.Str(outcome).Str(Typed(d, "Energy", 2));
    if (v_ >= 142) out_.Str(nickName).Str("(1*) " + outcome).Str("(1*) " + nickName).Int(1);
    Ids({2 * d + 1});
    if (v_ >= 146) out_.Int(1).Int(1);  // sent to next week, P flag
  }

  // One week entry committed on the Monday, or none.
  void Schedule(int d, bool oneWeek) {
    if (!oneWeek) {
      out_.Int(0);
      return;
    }
    out_.Int(1);
    Time32(WeekOf(d));
    for (int day = 0; day < 7; ++day) {
      if (day == 1) {
        out_.Int(1800).Int(1).Int(1);
      } else {
        out_.Ints({0, 0, 0});
      }
    }
    out_.Int(1);
    if (v_ >= 146) out_.Int(3600).Int(1);
  }

  // 1.2 to 1.4 files keep the day's block in the migrated list and no block order.
  void BlockOrder(int d) {
    if (v_ >= 120 && v_ <= 140) {
      out_.Int(0);
    } else {
      out_.Int(1).Int(d + 1);
    }
  }

  void RoleAction(int d) {
    out_.Str(Typed(d, "Set up the board"));
    Time32(FixtureStamp());
    out_.Int(0);
    if (v_ >= 142) out_.Int(0);
    if (v_ >= 145) out_.Str("evening");
    if (v_ >= 162) out_.Ints({0, 1, 1, 3});  // reserved, done, must, number
  }

  void Role(int d) {
    if (v_ < 146) {
      out_.Str("Father").Int(1);
      RoleAction(d);
      out_.Str(Typed(d, "Play chess", 1));
      if (v_ >= 142) out_.Str("Play");
      Time32(FixtureStamp());
      out_.Int(0);
      if (v_ >= 142) out_.Int(0);  // continuation
      if (v_ >= 145) out_.Str("Joy").Int(0);
      return;
    }
    out_.Str("Father").Int(0).Str("Play").Str("Play");
    Time32(FixtureStamp());
    out_.Int(0).Int(0).Str("Joy").Int(0).Int(7);  // reserved, continuation, purpose, reserved, key
    out_.Int(1);
    out_.Str("Play").Ints({0, 0, 1, 1, 1, 4}).Str(Typed(d, "Play chess", 1)).Str("Joy");
    out_.Ints({d + 1, 1, 0});  // linked block, linked, sent on
    out_.Int(1);
    RoleAction(d);
    out_.Int(0);  // reserved
    if (v_ >= 147) out_.Int(703).Int(2);
  }

  void GamePlan() {
    out_.Str("Week one");
    Time32(FixtureWeek());
    out_.Str("Sun rest");
    for (int day = 1; day < 7; ++day) out_.Str("");
    Strings({"Measure"});
    out_.Int(1).Str("Roof").Str("").Int(1);
    out_.Str("Tiles").Str("3.0").Str("5").Str("").Str("").Int(60).Str("").Str("").Int(1).Int(0);
    out_.Str("3");
    for (int value = 1; value < 14; ++value) out_.Str("");
    if (v_ > 160) out_.Int(0);  // line: full week
    if (v_ > 160) out_.Int(0);  // section
    if (v_ > 160) out_.Int(0);  // game plan
  }

  void MustOutcome(std::int32_t id, std::string_view text, bool improvement) {
    out_.Int(id).Str(text);
    if (improvement || v_ >= 132) out_.Int(2);  // horizon
    if (v_ >= 131) out_.Int(1);                 // number
    if (v_ >= 142) out_.Ints({1, 0, 1, 1, 0});  // accomplished, cleared, heading, sub-item, reserved
    if (v_ >= 146) {
      Ids({1});
      out_.Ints({1, 1, 1});  // block made, project made, project id
    }
  }

  void ImprovementCategory() {
    out_.Int(0).Str("Selling").Str("Rep").Str("Old why").Int(1);
    out_.Int(1);
    MustOutcome(10, "Close ten deals", true);
    out_.Int(0);                      // reserved
    if (v_ >= 142) out_.Int(0).Int(0);  // no legacy items, reserved
    if (v_ >= 146) {
      Ids({2});
      out_.Int(1).Ints({0, 0, 0}).Str("Growth").Int(1).Int(1);
      MustOutcome(11, "Open an office", true);
      out_.Int(1);  // next key result area id
      out_.Str("Thrive").Str("New why").Str("Lead");
      Ids({1});
      for (int list = 1; list < 6; ++list) Ids({});
    }
  }

  void FulfilmentCategory() {
    out_.Int(0).Str("Health").Str("Body").Int(1);
    out_.Int(1).Str("Athlete");
    if (v_ >= 131) out_.Int(1);
    out_.Int(1).Str("Run");
    if (v_ >= 131) out_.Int(1);
    out_.Int(1);
    MustOutcome(12, "Run a marathon", false);
    out_.Int(0);  // reserved
    if (v_ >= 146) {
      Ids({});
      out_.Int(0).Int(0);  // no key result areas, next id
      out_.Str("").Str("").Str("Strong");
      for (int list = 0; list < 6; ++list) Ids({});
    }
  }

  void Matrix() {
    Item();
    out_.Int(11);  // saved in December
    Strings({"Close deal"});
    for (int column = 1; column < 12; ++column) out_.Int(0);
  }

  void Decisions() {
    Item();
    out_.Int(1);
    out_.Str("Move house").Int(0).Str("Stay");
    out_.Int(1).Int(0).Str("Space").Str("Room").Str("Family").Str("Measure").Int(1);
    out_.Int(1);  // next outcome id
    out_.Int(1).Int(0).Str("Buy bigger").Str("Bigger").Str("Summary").Int(1).Int(0);
    out_.Int(1).Int(0).Str("Garden").Int(1).Str("Space").Ints({5, 4, 80});
    Ids({1});  // affected flags
    out_.Int(1);  // next upside id
    out_.Int(1).Str("Cost").Int(0).Int(1).Str("Space").Ints({3, 2, 50});
    out_.Int(1).Int(0).Str("Save").Int(1);
    Strings({"up"});
    Strings({"down"});
    out_.Int(1);  // next mitigation id
    Ids({0});  // affected flags
    out_.Int(1);  // next downside id
    out_.Int(1);  // next option id
    for (const std::string_view answer : {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"}) out_.Str(answer);
    out_.Int(1);  // next decision id
  }

  void Assessments() {
    Item();
    out_.Int(1);
    out_.Str("Autumn").Int(0);
    out_.Int(1).Int(0).Str("Paint");
    Double(2.5);
    out_.Int(1);
    out_.Int(1);  // next desire id
    out_.Int(1).Int(0).Str("Paint");
    for (const double value : {2.0, 104.0, 8.0, 2.0}) Double(value);
    out_.Int(1);  // next report id
    out_.Int(1).Int(0).Str("TV");
    Double(10.0);
    out_.Int(2).Int(1).Str("rest").Int(0).Int(1);
    out_.Int(1);
    for (int zone = 1; zone < 4; ++zone) out_.Int(0).Int(0);
    out_.Int(1);  // next assessment id
  }

  int v_;
  int days_;
  std::vector<std::string> typed_ = TypedTexts();
  ByteBuilder out_;
  std::vector<std::size_t> starts_;
};

}  // namespace

PlanFixture BuildPlanFixture(const PlanVersion& version, std::int32_t writerOffset) {
  return BuildGrownPlanFixture(version, 1, StringForm::Ansi, writerOffset);
}

PlanFixture BuildGrownPlanFixture(const PlanVersion& version, int days, StringForm form, std::int32_t writerOffset) {
  FixtureWriter writer(version.number, days, form);
  writer.out().Header(version.name);
  if (version.number >= 146) {
    writer.Item();
    writer.out().Int(writerOffset);
  }
  writer.Actions();
  writer.Blocks();
  writer.DayPlans();
  writer.Weeks();
  writer.Months();
  writer.Projects();
  writer.Journal();
  writer.Contacts();
  writer.Areas();
  writer.RestOfPlan();
  return {writer.out().bytes(), writer.starts()};
}

}  // namespace velm::test
