// Plans written by every version of the program, laid out by hand, open
// whole and come back in the current layout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/plan_file.h"
#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/byte_builder.h"
#include "tests/support/plan_fixture.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::BuildPlanFixture;
using test::FixtureDay;
using test::FixtureMonth;
using test::FixtureStamp;
using test::FixtureWeek;
using test::kPlanVersions;
using test::PlanVersion;
using testing::ElementsAre;

// The number must be in kPlanVersions, because whatever the search finds is dereferenced at once.
// The reference points into that table.
const PlanVersion& Version(int number) {
  return *std::find_if(kPlanVersions.begin(), kPlanVersions.end(),
                       [number](const PlanVersion& version) { return version.number == number; });
}

// Gathers what WritePlanFile needs besides the plan. Plans before 1.4.6 hold no must outcome
// counter, so 0 stands in for it.
DocumentSettings SettingsOf(const LoadedPlan& loaded) {
  return {loaded.nextMustOutcomeId.value_or(0), loaded.showNickNames, loaded.actionView};
}

// Actions, blocks, days, weeks and months: what the fixture of version v holds.
void ExpectPlannerRecords(Plan& plan, int v, TimeSpan shift) {
  // The shift is what the load adds to stored times, in seconds: 0 when the plan was written in
  // the reader's offset, -10800 in the test of another zone.
  const CAction& action = *plan.actions.FindById(1);
  EXPECT_EQ(action.ownerBlockId, 1) << "the block claims its action";
  EXPECT_EQ(action.text, "Call the bank");
  EXPECT_EQ(action.leverage, "lever");
  EXPECT_EQ(action.resources, "phone");
  // Times of actions and blocks move by the bare shift. A midnight shifted by -10800 stays at
  // 21:00 the day before, while the keys further down are brought back to a midnight.
  EXPECT_EQ(action.byWhen, FixtureDay() + shift);
  EXPECT_EQ(action.defaultDuration, 1800);
  EXPECT_EQ(action.number, 1);
  EXPECT_TRUE(action.must);
  EXPECT_FLOAT_EQ(action.amount, 2.5f);
  EXPECT_EQ(action.pFlag, v >= 146);
  ASSERT_EQ(action.schedule.weeks().size(), v >= 120 ? 1u : 0u);
  if (v >= 120) {
    const CScheduleWeek& week = action.schedule.weeks()[0];
    EXPECT_EQ(week.weekKey, NormalizeWeekKey(FixtureWeek() + shift)) << "schedule keys move with the weeks they name";
    EXPECT_TRUE(week.days[1].committed);
    EXPECT_EQ(week.weekDuration, v >= 146 ? 3600 : 0);
  }
  EXPECT_EQ(plan.actions.FindById(2)->text, "Buy stamps");
  // Takes id 3 and raises the counter, so a second run of these checks on the same plan would get
  // 4 and fail.
  EXPECT_EQ(plan.actions.NewAction()->id, 3) << "the stored counter, not the highest id";

  const CVELMBlock& block = *plan.blocks.FindBlock(1);
  EXPECT_EQ(block.projectId, v >= 120 ? 1 : -1);
  EXPECT_EQ(block.reservedDate, FixtureStamp() + shift);
  EXPECT_EQ(block.byWhen, FixtureDay() + shift);
  EXPECT_EQ(block.role, "Father");
  EXPECT_EQ(block.resources, "car");
  EXPECT_EQ(block.outcome, "Fit and well");
  EXPECT_EQ(block.purpose, "Energy");
  EXPECT_EQ(block.reservedInt, 5);
  EXPECT_EQ(block.cleared, v >= 110);
  // Plans before 1.4.2 have no nickname, so the outcome takes its place, in the numbered label
  // too.
  EXPECT_EQ(block.nickName, v >= 142 ? "Fit" : "Fit and well");
  EXPECT_EQ(block.numberedFullLabel, v >= 142 ? "(1*) Fit and well" : "Fit and well");
  EXPECT_EQ(block.keyResult, v >= 142);
  EXPECT_EQ(block.sentToNextWeek, v >= 146);
  EXPECT_EQ(block.actionIds, IdList{1});
  EXPECT_EQ(plan.blocks.NewBlock()->id, 2);

  // 1.2 to 1.4 kept scheduled blocks in a list of their own that becomes
  // negative entries of the block order, skipping 0.
  const IdList order = v >= 120 && v <= 140 ? IdList{0, -1} : IdList{1};
  ASSERT_EQ(plan.dayPlans.GetCount(), 1);
  CDayPlan& day = *plan.dayPlans.GetAt(0);
  // The day key is rounded after the shift: 21:00 lands on the midnight three hours later, not on
  // the day it falls in.
  EXPECT_EQ(day.GetDate(), NormalizeDayKey(FixtureDay() + shift));
  EXPECT_EQ(day.GetCaptureItemCount(), 1);
  EXPECT_EQ(day.GetFollowUpCount(), v >= 110 ? 1 : 0);
  ASSERT_EQ(day.GetEventCount(), 1);
  EXPECT_EQ(day.GetEvent(0)->text, "Dentist");
  EXPECT_EQ(day.links().size(), v >= 140 ? 1u : 0u);
  EXPECT_EQ(day.GetBlockOrder(), order);

  ASSERT_EQ(plan.weeks.GetCount(), 1);
  CWeekPage& week = *plan.weeks.GetAt(0);
  EXPECT_EQ(week.GetDate(), NormalizeWeekKey(FixtureWeek() + shift));
  EXPECT_EQ(week.GetCaptureItemCount(), 1);
  EXPECT_EQ(week.GetFollowUpCount(), v >= 110 ? 1 : 0);
  EXPECT_EQ(week.GetBlockOrder(), order);
  ASSERT_EQ(week.GetRoleCount(), 1);
  const CWeekRole& role = *week.GetRoleAt(0);
  EXPECT_EQ(role.title, "Father");
  // The same stamp moves by the shift in the block's reservedDate, but a role's date stays as
  // stored.
  EXPECT_EQ(role.date, FixtureStamp());
  EXPECT_EQ(role.purpose, v >= 145 ? "Joy" : "");
  EXPECT_EQ(role.outcomeListKeyA, v >= 147 ? 703 : -1);
  ASSERT_EQ(role.GetOutcomeCount(), 1);
  const CRoleOutcome& outcome = *role.GetOutcomeAt(0);
  EXPECT_EQ(outcome.text, "Play chess");
  EXPECT_EQ(outcome.nickName, v >= 142 ? "Play" : "Play chess");
  EXPECT_EQ(outcome.linkedBlockId, v >= 162 ? 1 : -1) << "links older than 1.6.2 are dropped";
  ASSERT_EQ(outcome.GetActionCount(), 1);
  const CRoleAction& roleAction = *outcome.GetActionAt(0);
  EXPECT_EQ(roleAction.text, "Set up the board");
  EXPECT_EQ(roleAction.note, v >= 145 ? "evening" : "");
  EXPECT_EQ(roleAction.number, v >= 162 ? 3 : 1);

  ASSERT_EQ(plan.months.GetCount(), 1);
  EXPECT_EQ(plan.months.GetAt(0)->month, NormalizeMonthKey(FixtureMonth() + shift)) << "months move with the days";
  // Both lists hold ids into the action store: 1 is "Call the bank" and 2 is "Buy stamps".
  EXPECT_EQ(plan.months.GetAt(0)->outcomeIds, IdList{1});
  EXPECT_EQ(plan.months.GetAt(0)->achievementIds, IdList{2});
}

// Projects, journal, contacts and areas of management.
void ExpectModuleRecords(Plan& plan, int v, TimeSpan shift) {
  ASSERT_EQ(plan.projects.GetCount(), 1);
  CVELMProject& project = *plan.projects.GetAt(0);
  EXPECT_EQ(project.name, "House");
  EXPECT_EQ(project.start, FixtureWeek()) << "projects are not shifted";
  EXPECT_EQ(project.ultimateOutcome, "New roof");
  EXPECT_EQ(project.blockIds, IdList{1});
  if (v > 130) {
    EXPECT_EQ(project.flashReport, "On track");
  }
  // 10 is the id of "Close ten deals", the must outcome of the professional area checked below.
  EXPECT_EQ(project.mustOutcomeId, v >= 130 ? 10 : -1);
  EXPECT_EQ(project.keyResultAreaId, v > 145 ? 0 : -1);
  EXPECT_EQ(project.GetNumberedTextCount(), v >= 130 ? 1 : 0);
  EXPECT_EQ(project.GetProjectItemCount(), v >= 130 ? 1 : 0);
  ASSERT_EQ(project.GetGamePlanCount(), v >= 160 ? 1 : 0);
  if (v >= 160) {
    const CGamePlan& gamePlan = *project.GetGamePlan(0);
    EXPECT_EQ(gamePlan.description, "Week one");
    EXPECT_EQ(gamePlan.GetMust(0), "Measure");
    EXPECT_EQ(gamePlan.GetSection(0)->GetLine(0)->text, "Tiles");
    // A loaded 1.6 game plan counts as a full week because the file says nothing about it; the
    // 1.6.2 fixture gives false.
    EXPECT_EQ(gamePlan.fullWeek, v == 160) << "1.6 files keep no full-week flags";
  }
  // Compares addresses, so the store must return its own record and project must stay a reference
  // to it.
  EXPECT_EQ(plan.projects.GetCurrentProject(), &project);

  ASSERT_EQ(plan.journal.GetCount(), 1);
  EXPECT_EQ(plan.journal.GetAt(0)->date, NormalizeDayKey(FixtureDay() + shift));
  EXPECT_EQ(plan.journal.GetAt(0)->text, "Good day");
  EXPECT_EQ(plan.journal.GetAt(0)->keywords, "sun");

  ASSERT_EQ(plan.contacts.GetCount(), 1);
  CContact& contact = *plan.contacts.GetAt(0);
  EXPECT_EQ(contact.Text(ContactText::FirstName), "Jane");
  EXPECT_EQ(*contact.GetNote(0), "Met at the fair");
  ASSERT_EQ(contact.GetLogCount(), 1);
  EXPECT_EQ(contact.GetLogEntry(0)->time, FixtureStamp()) << "log times are not shifted";
  EXPECT_EQ(contact.GetLogEntry(0)->followUp, "Call back");
  EXPECT_EQ(contact.GetCommitment(0, true), 1);

  const CAreaOfManagementList& areas = plan.areas;
  // The next area id is stored in each version, also in those before 1.3 that hold no areas.
  EXPECT_EQ(areas.nextAreaId, 3);
  EXPECT_EQ(areas.GetProfessionalCount(), v >= 130 ? 1 : 0);
  EXPECT_EQ(areas.GetPersonalCount(), v >= 130 ? 1 : 0);
  EXPECT_EQ(areas.GetCompanyCount(), v >= 142 ? 1 : 0);
  // Plans before 1.3 hold no areas, and the lines below dereference the first professional and the
  // first personal one.
  if (v < 130) return;
  const CImprovementArea& work = *areas.GetProfessionalAt(0);
  EXPECT_EQ(work.name, "Work");
  EXPECT_EQ(work.department, v >= 142 ? "Sales" : "");
  const CImprovementCategory& selling = *work.GetAt(0);
  // The two texts tell which stored purpose the load took: from 1.4.6 on it is the new one.
  EXPECT_EQ(selling.purpose, v >= 146 ? "New why" : "Old why");
  const CMustOutcome& deals = *selling.GetMustOutcomeAt(0);
  EXPECT_EQ(deals.id, 10);
  EXPECT_EQ(deals.text, "Close ten deals");
  EXPECT_EQ(deals.horizon, 2);
  EXPECT_EQ(deals.number, 1);
  EXPECT_EQ(deals.accomplished, v >= 142);
  EXPECT_EQ(deals.heading, v >= 142) << "an improvement must outcome keeps its heading from 1.4.2";
  EXPECT_EQ(deals.subItem, v >= 143);
  EXPECT_EQ(deals.projectId, v >= 146 ? 1 : -1);
  ASSERT_EQ(selling.GetKRACount(), v >= 146 ? 1 : 0);
  if (v >= 146) {
    EXPECT_EQ(selling.GetKRAAt(0)->GetMustOutcomeAt(0)->text, "Open an office");
  }

  const CFulfillmentCategory& health = *areas.GetPersonalAt(0)->GetAt(0);
  EXPECT_EQ(health.description, "Body");
  ASSERT_EQ(health.GetRoleCount(), 1);
  EXPECT_EQ(health.GetRole(0)->GetRoleItem(0)->text, "Run");
  EXPECT_EQ(health.GetRole(0)->GetRoleItem(0)->number, 1);
  const CMustOutcome& marathon = *health.GetMustOutcomeAt(0);
  EXPECT_EQ(marathon.text, "Run a marathon");
  EXPECT_EQ(marathon.horizon, v >= 132 ? 2 : 1) << "a fulfilment horizon is stored from 1.3.2";
  // One version later than for the improvement must outcome above, whose heading is kept from
  // 1.4.2.
  EXPECT_EQ(marathon.heading, v >= 143);
  EXPECT_EQ(health.vision, v >= 146 ? "Strong" : "");
}

// The items that came with later versions, and the document's own values.
void ExpectLaterItems(const LoadedPlan& loaded, int v) {
  const Plan& plan = loaded.plan;
  EXPECT_EQ(plan.quickCapturePad, v >= 133 ? "Remember milk" : "");
  // Equality rather than >=, because no other version stores these two values; later plans load
  // with the defaults again.
  EXPECT_EQ(loaded.showNickNames, v == 142 ? 1 : 0);
  EXPECT_EQ(loaded.actionView, v == 142 ? 3007 : command::kDefaultActionView);
  EXPECT_EQ(plan.monthlyMatrix.GetCount(0), v >= 142 ? 1 : 0);
  if (v >= 142) {
    EXPECT_EQ(plan.monthlyMatrix.GetCell(0, 0)->text, "Close deal");
  }

  // ASSERT and not EXPECT, since the records are dereferenced below. A failure leaves this
  // function but not the test that called it.
  ASSERT_EQ(plan.decisions.GetCount(), v >= 144 ? 1 : 0);
  ASSERT_EQ(plan.assessments.GetCount(), v >= 144 ? 1 : 0);
  if (v >= 144) {
    const CDecision& decision = *plan.decisions.GetAt(0);
    EXPECT_EQ(decision.name, "Move house");
    EXPECT_EQ(decision.GetOutcome(0)->purpose, "Family");
    const CDecisionOption& option = *decision.GetOption(0, true);
    EXPECT_EQ(option.GetUpside(0)->text, "Garden");
    EXPECT_EQ(option.GetDownside(0)->GetMitigation(0)->text, "Save");
    EXPECT_EQ(decision.GetAnswer(7), "a8");
    const CAssessment& assessment = *plan.assessments.GetAt(0);
    EXPECT_EQ(assessment.name, "Autumn");
    EXPECT_DOUBLE_EQ(assessment.GetDesire(0, false)->hours, 2.5);
    EXPECT_DOUBLE_EQ(assessment.GetReport(0)->perYear, 104.0);
    EXPECT_EQ(assessment.GetZoneItem(0, 0)->beliefs, "rest");
  }
  EXPECT_EQ(plan.purposes.GetCount(), v >= 145 ? 1 : 0);
  if (v >= 145) {
    EXPECT_EQ(plan.purposes.GetPurpose(0), "Serve others");
  }

  EXPECT_EQ(plan.identity, v >= 146 ? "I am" : "");
  EXPECT_EQ(plan.codeOfConduct, v >= 146 ? "Be kind" : "");
  EXPECT_EQ(plan.vision, v >= 146 ? "See far" : "");
  EXPECT_EQ(plan.purpose, v >= 146 ? "Serve" : "");
  EXPECT_EQ(plan.topGoals, v >= 146 ? IdList{1} : IdList{});
  EXPECT_EQ(plan.goalsWhy, v >= 146 ? "Because" : "");
  EXPECT_EQ(plan.outcomeLists.GetCount(-1, -1), v >= 147 ? 1 : 0);
  if (v >= 147) {
    // 703 is also the key the week role holds in outcomeListKeyA, which is likewise there from
    // 1.4.7 on.
    EXPECT_EQ(plan.outcomeLists.GetText(0, 703, 0), "Win the league");
  }
}

// v is the version the plan was first written in, even after it was saved again in the current
// layout. Run this once for each loaded plan, as the planner checks use up ids.
void ExpectFixtureContents(LoadedPlan& loaded, int v, TimeSpan shift = 0) {
  ExpectPlannerRecords(loaded.plan, v, shift);
  ExpectModuleRecords(loaded.plan, v, shift);
  ExpectLaterItems(loaded, v);
}

class PlanVersions : public testing::TestWithParam<PlanVersion> {
 protected:
  // The zone matches the offset the fixture assumes unless told otherwise, so the shift is 0 for
  // these plans.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
};

TEST_P(PlanVersions, OpensWholeAndSavesInTheCurrentLayout) {
  const int v = GetParam().number;
  const Bytes file = BuildPlanFixture(GetParam()).bytes;
  LoadedPlan loaded = ReadPlanFile(file);
  EXPECT_EQ(loaded.version, v);
  EXPECT_EQ(loaded.nextMustOutcomeId, v >= 146 ? std::optional<std::int32_t>(13) : std::nullopt)
      << "older plans keep the document's counter";
  // The checks take fresh ids from the stores, so the copy saved is read apart.
  ExpectFixtureContents(loaded, v);

  LoadedPlan original = ReadPlanFile(file);
  const Bytes saved = WritePlanFile(original.plan, SettingsOf(original));
  // A header takes 20 bytes, and the saved one names 1.6.2 whichever version was read.
  EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 20), test::ByteBuilder().Header("Version 1.6.2").bytes());
  LoadedPlan reloaded = ReadPlanFile(saved);
  EXPECT_EQ(reloaded.version, 162);
  // A second save must equal the first. Comparing with file would fail for old versions, whose
  // layout differs.
  EXPECT_EQ(WritePlanFile(reloaded.plan, SettingsOf(reloaded)), saved) << "the current layout loses nothing";
  // 1.4.2's two document values are not part of the current layout.
  if (v == 142) {
    // The saved file could not carry them, so the reloaded plan gets the values that
    // ExpectLaterItems asks of 142.
    reloaded.showNickNames = 1;
    reloaded.actionView = 3007;
  }
  // Still checked as version v: saving an old plan in the current layout must not invent values
  // for items it lacked.
  ExpectFixtureContents(reloaded, v);
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, PlanVersions, testing::ValuesIn(kPlanVersions),
                         [](const testing::TestParamInfo<PlanVersion>& info) {
                           // Test names may hold letters, digits and underscores, so the number is
                           // used and not the name with its dots: 162 gives V162.
                           return "V" + std::to_string(info.param.number);
                         });

class PlanFileShift : public testing::Test {
 protected:
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
};

TEST_F(PlanFileShift, DatesWrittenInAnotherZoneMoveByTheDifferenceOfOffsets) {
  // Written at UTC-8, read at UTC-5: the dates of actions and blocks move
  // three hours earlier, and so do the keys of days, weeks, months, the
  // journal and the schedules, which then land on the nearest midnight;
  // projects, role dates and contact logs stay as stored.
  LoadedPlan loaded = ReadPlanFile(BuildPlanFixture(Version(146), 28800).bytes);
  // With offsets counted west of UTC, the shift is the reader's minus the writer's: 18000 - 28800
  // = -10800 seconds. The offset is stored from 1.4.6, so an older fixture could not show it.
  ExpectFixtureContents(loaded, 146, -10800);
  EXPECT_EQ(loaded.plan.dayPlans.GetAt(0)->GetDate(), FixtureDay()) << "21:00 the day before";
}

// Open through the document, as the user does.
class PlanDocument : public testing::Test {
 protected:
  // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
  // Forget drops what opening reported, so a test sees its own messages.
  PlanDocument() {
    folder_.Write("mine.kvx", BuildPlanFixture(Version(162)).bytes);
    EXPECT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
    ui_.Forget();
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  test::TempFolder folder_;
  // The interface and the profile are declared before doc_, which is built from both and so is
  // destroyed before them.
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
};

TEST_F(PlanDocument, ATruncatedPlanOfAnyVersionLeavesTheOpenPlanAsItWas) {
  // The flag starts out false so that the check after the loop can tell whether a failed open
  // raised it.
  doc_.SetModifiedFlag(false);
  const Bytes before = doc_.SavePlan();
  for (const PlanVersion& version : kPlanVersions) {
    const auto fixture = BuildPlanFixture(version);
    // No start may be 0: that cut would leave an empty file, which OpenFile accepts.
    for (const std::size_t start : fixture.itemStarts) {
      // Cut at the item's first byte and inside its first value.
      for (const std::size_t cut : {start, start + 1}) {
        folder_.Write("damaged.kvx", Bytes(fixture.bytes.begin(), fixture.bytes.begin() + cut));
        ui_.Forget();
        EXPECT_FALSE(doc_.OpenFile(folder_.Path("damaged.kvx"))) << version.name << " cut at " << cut;
        EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unexpected file format.")) << version.name << " " << cut;
      }
    }
  }
  EXPECT_EQ(doc_.path(), folder_.Path("mine.kvx"));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(doc_.SavePlan(), before);
  // mine.bak comes from the open in the constructor; the failed opens added no damaged.bak.
  EXPECT_THAT(folder_.Names(), ElementsAre("damaged.kvx", "mine.bak", "mine.kvx")) << "no backup of a failed read";
}

TEST_F(PlanDocument, ACountLargerThanTheFileIsRefused) {
  const auto fixture = BuildPlanFixture(Version(162));
  const Bytes before = doc_.SavePlan();
  for (std::size_t item = 1; item <= 8; ++item) {  // the counts of actions to contacts
    // A new copy for each round, so one count is wrong at a time.
    Bytes damaged = fixture.bytes;
    const std::size_t at = fixture.itemStarts[item];
    // The integer is stored low byte first: 00 00 00 10 reads as 0x10000000, or 268435456 records,
    // more than the file has bytes.
    for (int k = 0; k < 4; ++k) damaged[at + k] = k == 3 ? 0x10 : 0x00;  // 0x10000000 records
    folder_.Write("damaged.kvx", damaged);
    ui_.Forget();
    EXPECT_FALSE(doc_.OpenFile(folder_.Path("damaged.kvx"))) << item;
    EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unexpected file format.")) << item;
  }
  EXPECT_EQ(doc_.SavePlan(), before);
}

TEST_F(PlanDocument, TheBackupHoldsThePlanAsReadInTheCurrentLayout) {
  folder_.Write("old.kvx", BuildPlanFixture(Version(141)).bytes);
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("old.kvx")));
  doc_.FinishBackup();
  const Bytes backup = folder_.Read("old.bak");
  // Opening an old plan writes the backup in the current layout, so it matches a save made now and
  // not the bytes of old.kvx.
  EXPECT_EQ(backup, doc_.SavePlan());
  LoadedPlan fromBackup = ReadPlanFile(backup);
  EXPECT_EQ(fromBackup.version, 162);
  ExpectFixtureContents(fromBackup, 141);
}

TEST_F(PlanDocument, ABackupThatCannotBeWrittenIsReportedAndThePlanStillOpens) {
  folder_.Write("other.kvx", BuildPlanFixture(Version(146)).bytes);
  folder_.Write("other.bak", Bytes{1});
  ::chmod(folder_.Path("other.bak").c_str(), 0444);
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("other.kvx")));
  // The failure is reported by the time this returns; looking at the messages earlier could miss
  // it.
  doc_.FinishBackup();
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unable to write to " + folder_.Path("other.bak") +
                                              ", it is read-only or opened by someone else."));
  EXPECT_EQ(doc_.plan().identity, "I am");
}

TEST_F(PlanDocument, APrivateCopyIsTheFullCopyWithoutJournalAndContacts) {
  // The answer has to be waiting before the export asks for a path, and each export gets its own.
  ui_.AnswerNextFileDialog(folder_.Path("full.kvx"));
  doc_.ExportBackup();
  ui_.AnswerNextFileDialog(folder_.Path("private.kvx"));
  doc_.ExportPrivate();

  // The same plan with the two stores emptied writes the private copy's bytes.
  LoadedPlan stripped = ReadPlanFile(folder_.Read("full.kvx"));
  // Both copies take their settings from the same document, so emptying these two stores has to be
  // enough to make the bytes equal.
  stripped.plan.journal = CJournal{};
  stripped.plan.contacts.RemoveAll();
  EXPECT_EQ(folder_.Read("private.kvx"), WritePlanFile(stripped.plan, SettingsOf(stripped)));

  LoadedPlan copy = ReadPlanFile(folder_.Read("private.kvx"));
  EXPECT_EQ(copy.plan.journal.GetCount(), 0);
  EXPECT_EQ(copy.plan.contacts.GetCount(), 0);
  EXPECT_EQ(copy.plan.decisions.GetCount(), 1);
  EXPECT_EQ(copy.plan.goalsWhy, "Because");
}

TEST_F(PlanDocument, SavingTwiceWithoutChangesWritesTheSameBytes) {
  ASSERT_TRUE(doc_.FileSave());
  const Bytes first = folder_.Read("mine.kvx");
  ASSERT_TRUE(doc_.FileSave());
  EXPECT_EQ(folder_.Read("mine.kvx"), first);
  // 13 is the counter stored in the fixture; the flag and the view are the defaults a 1.6.2 plan
  // loads with. The expected bytes come straight from the fixture without passing through the
  // document.
  EXPECT_EQ(first, WritePlanFile(ReadPlanFile(BuildPlanFixture(Version(162)).bytes).plan,
                                 {13, 0, command::kDefaultActionView}))
      << "the first save after opening changes nothing of a current plan";
}

}  // namespace
}  // namespace velm
