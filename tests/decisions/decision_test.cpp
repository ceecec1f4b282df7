/*
 * Checks how the ranked parts of a decision are moved and deleted, and how a decision list
 * numbers, loads and saves its decisions. A move takes two calls in order: a Track...RankMenu call
 * picks the item by zero-based position, then the matching Apply...Rank call takes a menu command
 * and returns the item's new position. The rank tests build their data through the New... methods.
 * The archive tests feed bytes from FullDecision to a reader, then check the loaded fields, and
 * one compares the saved bytes with the same builder's output, so a change of layout must be made
 * there too.
 */
#include <gtest/gtest.h>

#include "decisions/decision_list.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scripted_name_prompt.h"

namespace velm {
namespace {

using test::ByteBuilder;

using NamePrompt = test::ScriptedNamePrompt;

// The outcomes' full texts in list order, and their ranks.
std::vector<std::string> Order(const CDecision& decision) {
  std::vector<std::string> texts;
  for (int i = 0; i < decision.GetOutcomeCount(); ++i) texts.push_back(decision.GetOutcome(i)->fullText);
  return texts;
}
std::vector<int> Ranks(const CDecision& decision) {
  std::vector<int> ranks;
  for (int i = 0; i < decision.GetOutcomeCount(); ++i) ranks.push_back(decision.GetOutcome(i)->rank);
  return ranks;
}

// Relies on NewOutcome appending, so the texts end up in argument order; the ranks are left as
// NewOutcome set them.
CDecision WithOutcomes(std::initializer_list<const char*> texts) {
  CDecision decision;
  for (const char* text : texts) decision.NewOutcome()->fullText = text;
  return decision;
}

TEST(DecisionRanks, ApplyingARankMovesTheItemAndShiftsTheOthers) {
  // Positions count from 0 and ranks from 1, so the item moved to rank r is expected at position r
  // - 1.
  struct Case {
    int position;
    int rank;
    std::vector<std::string> order;
    int newPosition;
  };
  // In the first case "c" moves from position 2 to the front and pushes "a" and "b" back. In the
  // second "b" moves to the end and the later items close up. In the third rank 3 is already
  // position 2, so nothing may change.
  for (const Case& c : {Case{2, 1, {"c", "a", "b", "d"}, 0}, Case{1, 4, {"a", "c", "d", "b"}, 3},
                        Case{2, 3, {"a", "b", "c", "d"}, 2}}) {
    CDecision decision = WithOutcomes({"a", "b", "c", "d"});
    const PopupMenu menu = decision.TrackOutcomeRankMenu(c.position);
    // Stops the test here on a wrong size, because the loop and the command lookup below index the
    // items unchecked.
    ASSERT_EQ(menu.items.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(menu.items[k].text, std::to_string(k + 1));
      EXPECT_EQ(menu.items[k].checked, static_cast<int>(k) == c.position);
    }
    // The command is taken from the menu item, as a user's pick would be. It carries no position,
    // so the item to move is the one given to the tracking call before it.
    EXPECT_EQ(decision.ApplyOutcomeRank(menu.items[static_cast<std::size_t>(c.rank - 1)].command), c.newPosition);
    EXPECT_EQ(Order(decision), c.order);
    EXPECT_EQ(Ranks(decision), (std::vector<int>{1, 2, 3, 4}));
  }
}

TEST(DecisionRanks, DeletingClosesTheGapAndADamagedListKeepsEveryItem) {
  CDecision decision = WithOutcomes({"a", "b", "c", "d"});
  decision.DeleteOutcome(1);
  // Position 7 is past the end of the three remaining outcomes and must be ignored.
  decision.DeleteOutcome(7);
  EXPECT_EQ(Order(decision), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(Ranks(decision), (std::vector<int>{1, 2, 3}));

  // Ranks as a damaged file may hold them: a duplicate and one past the end.
  decision.GetOutcome(1)->rank = 1;
  decision.GetOutcome(2)->rank = 9;
  decision.TrackOutcomeRankMenu(2);
  // The ranks of a, c and d are now 1, 1 and 9. Moving d to rank 2 must still give a, d, c with
  // fresh ranks 1 to 3, so neither the duplicate nor the gap may lose an item.
  EXPECT_EQ(decision.ApplyOutcomeRank(2), 1);
  EXPECT_EQ(Order(decision), (std::vector<std::string>{"a", "d", "c"}));
  EXPECT_EQ(Ranks(decision), (std::vector<int>{1, 2, 3}));
}

TEST(DecisionRanks, OutcomeMarksFollowTheirOutcomes) {
  CDecision decision = WithOutcomes({"a", "b", "c"});
  CDecisionOption& option = *decision.NewOption();
  CDecisionUpside& upside = *option.NewUpside();
  CDecisionDownside& downside = *option.NewDownside();
  // There is one flag per outcome in list order, and the text names the set ones counted from 1,
  // so {1, 0, 1} reads "1, 3".
  upside.SetAffectedFlags({1, 0, 1});
  upside.RebuildAffectedText();
  EXPECT_EQ(upside.affectedText, "1, 3");
  downside.SetAffectedFlags({0, 1, 0});

  // The marks belong to outcomes, not to positions. The upside marks a and c, so with c in front
  // its flags become {1, 1, 0}; the downside marks only b, whose flag moves to the last place.
  decision.TrackOutcomeRankMenu(2);
  decision.ApplyOutcomeRank(1);  // c, a, b
  EXPECT_EQ(upside.affectedFlags, (std::vector<std::uint32_t>{1, 1, 0}));
  EXPECT_EQ(upside.affectedText, "1, 2");
  EXPECT_EQ(downside.affectedFlags, (std::vector<std::uint32_t>{0, 0, 1}));

  // Removing c takes its flag out of both lists. The downside's text must read "2" for b although
  // this test never asks for it to be rebuilt.
  decision.DeleteOutcome(0);  // a, b
  EXPECT_EQ(upside.affectedFlags, (std::vector<std::uint32_t>{1, 0}));
  EXPECT_EQ(upside.affectedText, "1");
  EXPECT_EQ(downside.affectedText, "2");
}

TEST(DecisionRanks, UpsidesDownsidesMitigationsAndOptionsRankAlike) {
  CDecisionOption option;
  for (const char* text : {"u1", "u2", "u3"}) option.NewUpside()->text = text;
  option.TrackUpsideRankMenu(0);
  // Moving u1 to the last of three ranks leaves u2 first.
  EXPECT_EQ(option.ApplyUpsideRank(3), 2);
  EXPECT_EQ(option.GetUpside(0)->text, "u2");

  CDecisionDownside& downside = *option.NewDownside();
  for (const char* text : {"m1", "m2"}) downside.NewMitigation()->text = text;
  downside.TrackMitigationRankMenu(1);
  EXPECT_EQ(downside.ApplyMitigationRank(1), 0);
  EXPECT_EQ(downside.GetMitigation(0)->text, "m2");
  // A new mitigation starts out with five upside texts, the same number that loading pads to.
  EXPECT_EQ(downside.GetMitigation(0)->upsideTexts.size(), 5u);

  CDecision decision;
  for (int i = 0; i < 3; ++i) decision.NewOption();
  // The second argument of GetOption says whether eliminated options count. With the middle one
  // eliminated, position 1 of the rest is position 2 of all, and position 2 of the rest is past
  // the end and gives null.
  decision.GetOption(1, true)->eliminated = true;
  EXPECT_EQ(decision.GetOptionCount(false), 2);
  EXPECT_EQ(decision.GetOption(1, false), decision.GetOption(2, true));
  EXPECT_EQ(decision.GetOption(2, false), nullptr);
}

TEST(DecisionList, NewDecisionsNumberOnAcrossAnEmptiedList) {
  CDecisionList list;
  NamePrompt prompt;
  // A cancelled prompt adds no decision and uses up no id, which is why the next decision still
  // gets id 0.
  EXPECT_EQ(list.New(&prompt), nullptr) << "cancelled";
  EXPECT_EQ(prompt.offered, 1);
  EXPECT_EQ(list.GetCount(), 0);

  prompt.answer = "Move house";
  EXPECT_EQ(list.New(&prompt)->id, 0);
  // Without a prompt the decision is created all the same, with an empty name.
  EXPECT_EQ(list.New(nullptr)->name, "");
  EXPECT_EQ(list.GetNameById(0), "Move house");
  list.DeleteById(0);
  EXPECT_EQ(list.FindById(0), nullptr);

  list.RemoveAll();
  list.New(&prompt);
  EXPECT_EQ(prompt.offered, 3);
  // Ids 0 and 1 were handed out before the list was emptied. The counter survives RemoveAll, so an
  // old id isn't given out again.
  EXPECT_EQ(list.GetAt(0)->id, 2);
}

TEST(DecisionList, AnEmptyListIsItsCountAndCounter) {
  CDecisionList list;
  ArchiveWriter archive;
  list.Save(archive);
  EXPECT_EQ(archive.bytes(), ByteBuilder().Ints({0, 0}).bytes());
}

// One decision of every record kind, in the oldest layout that holds decisions.
using Texts = std::vector<std::string>;

ByteBuilder FullDecision(std::string_view outcomeText, const Texts& aosUpsides = {"cheap", ""},
                         const Texts& aosDownsides = {"far"}) {
  ByteBuilder bytes;
  // The number of decisions comes first, and the id counter for new ones closes the list at the
  // end.
  bytes.Int(1);
  bytes.Str("Job offer").Int(4).Str("Take it");
  bytes.Int(1).Int(0).Str(outcomeText).Str("Money").Str("to save").Str("payslip").Int(1).Int(1);
  bytes.Int(1);
  bytes.Int(0).Str("Accept").Str("Yes").Str("new city").Int(1).Int(1);                       // option
  // The values 7, 8 and 9 are read back as emotional benefit, importance and probability, in that
  // order.
  bytes.Int(1).Int(0).Str("raise").Int(1).Str("1").Ints({7, 8, 9}).Int(1).Int(1).Int(1);      // upside
  bytes.Int(1).Str("move").Int(0).Int(1).Str("").Ints({-3, 5, 6});                            // downside
  bytes.Int(1).Int(0).Str("rent first").Int(1);                                               // mitigation
  // Each text list is preceded by its own count, so the two can differ in length.
  bytes.Int(static_cast<std::int32_t>(aosUpsides.size()));
  for (const std::string& text : aosUpsides) bytes.Str(text);
  bytes.Int(static_cast<std::int32_t>(aosDownsides.size()));
  for (const std::string& text : aosDownsides) bytes.Str(text);
  bytes.Int(1).Int(0);                                                                         // next AOS id, flags
  bytes.Int(1).Int(2);                                                                         // downside counter, option counter
  for (int i = 1; i <= 8; ++i) bytes.Str("answer " + std::to_string(i));
  // The counter is stored on its own and not derived from the decisions: one decision is held
  // here, yet the next id is 5.
  bytes.Int(5);
  return bytes;
}

TEST(DecisionList, ReadsHandBuiltBytesOfTheOldestLayoutAndWritesThemBack) {
  const ByteBuilder bytes = FullDecision("Pay");
  ArchiveReader archive(bytes.bytes());
  CDecisionList list;
  list.Load(archive, 144);
  // Nothing may be left over, since a field read too short or too long would shift all that follow
  // it.
  EXPECT_EQ(archive.remaining(), 0u);

  ASSERT_EQ(list.GetCount(), 1);
  const CDecision& decision = *list.GetAt(0);
  EXPECT_EQ(decision.name, "Job offer");
  EXPECT_EQ(decision.finalChoice, "Take it");
  EXPECT_EQ(decision.GetOutcome(0)->evidenceProcedure, "payslip");
  EXPECT_EQ(decision.GetAnswer(7), "answer 8");
  // Eight answers are stored, so index 8 is past the end and yields an empty text.
  EXPECT_EQ(decision.GetAnswer(8), "");
  const CDecisionOption& option = *decision.GetOption(0, true);
  EXPECT_TRUE(option.eliminated);
  const CDecisionUpside& upside = *option.GetUpside(0);
  EXPECT_EQ(upside.emotionalBenefit, 7);
  EXPECT_EQ(upside.importance, 8);
  EXPECT_EQ(upside.probability, 9);
  EXPECT_EQ(upside.affectedFlags, std::vector<std::uint32_t>{1});
  const CDecisionDownside& downside = *option.GetDownside(0);
  EXPECT_EQ(downside.text, "move");
  EXPECT_EQ(downside.emotionalBenefit, -3);
  // The stored flag list is empty and stays so, although the decision has one outcome.
  EXPECT_TRUE(downside.affectedFlags.empty());
  EXPECT_EQ(downside.GetMitigation(0)->text, "rent first");

  ArchiveWriter writer;
  list.Save(writer);
  EXPECT_EQ(writer.bytes(), FullDecision("Pay", {"cheap", "", "", "", ""}, {"far", "", "", "", ""}).bytes())
      << "the AOS texts come back as five each";
  EXPECT_EQ(list.New(nullptr)->id, 5) << "the stored counter carries on";
}

// The Mitigate rows show five texts of each list: fewer are padded with
// empty ones when read, more are kept.
TEST(DecisionList, AnAosReadWithOtherThanFiveTextsHasAtLeastFive) {
  const Texts seven{"1", "2", "3", "4", "5", "6", "7"};
  struct Case {
    const char* name;
    Texts upsides;
    Texts downsides;
    Texts upsidesRead;
    Texts downsidesRead;
  };
  const Case cases[] = {
      {"none of either", {}, {}, Texts(5), Texts(5)},
      {"two and one", {"cheap", ""}, {"far"}, {"cheap", "", "", "", ""}, {"far", "", "", "", ""}},
      {"seven and five", seven, {"a", "b", "c", "d", "e"}, seven, {"a", "b", "c", "d", "e"}},
  };
  for (const Case& c : cases) {
    const ByteBuilder bytes = FullDecision("Pay", c.upsides, c.downsides);
    ArchiveReader archive(bytes.bytes());
    CDecisionList list;
    list.Load(archive, 160);
    // Padding must not take bytes from the fields that follow the texts.
    EXPECT_EQ(archive.remaining(), 0u) << c.name;
    const CMitigation& aos = *list.GetAt(0)->GetOption(0, true)->GetDownside(0)->GetMitigation(0);
    EXPECT_EQ(aos.upsideTexts, c.upsidesRead) << c.name;
    EXPECT_EQ(aos.downsideTexts, c.downsidesRead) << c.name;
  }
}

TEST(DecisionList, RichTextIsConvertedFromVersion147AndOlderPlansHoldNone) {
  // The space after \ansi only ends that control word, and the closing \par is expected to leave
  // no line break, so the plain text is exactly "Pay".
  const std::string rich = "{\\rtf1\\ansi Pay\\par}";
  // The same bytes are read on both sides of the boundary: 146 keeps the markup as it stands, 147
  // converts it.
  for (const int version : {146, 147}) {
    const ByteBuilder bytes = FullDecision(rich);
    ArchiveReader archive(bytes.bytes());
    CDecisionList list;
    list.Load(archive, version);
    EXPECT_EQ(list.GetAt(0)->GetOutcome(0)->fullText, version == 146 ? rich : "Pay");
  }
  // From version 144 on, this 3 would be read as a count of decisions. At 143 the reader must
  // leave all four bytes untouched for whatever comes next.
  const auto bytes = ByteBuilder().Int(3).bytes();
  ArchiveReader archive(bytes);
  CDecisionList list;
  list.Load(archive, 143);
  EXPECT_EQ(archive.remaining(), 4u);
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
}  // namespace velm
