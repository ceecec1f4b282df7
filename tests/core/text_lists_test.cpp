/*
 * Checks the text lists behind outcomes and purposes: the shortened lines shown in pickers, and
 * the adapters that edit a store by position. The adapters work directly on the store given to
 * them, so an edit through one is seen by the others and by PickerLines.
 */
#include "core/text_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/outcome_list.h"
#include "core/purpose_list.h"

namespace velm {
namespace {

using testing::ElementsAre;

// Counts pieces and not bytes: 51 times the two-byte "\xC3\xA9" is 51 characters in 102 bytes.
std::string Repeat(const char* piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct PickerCase {
  const char* name;
  std::string text;
  std::string line;
};

// GoogleTest finds this by its name and argument type, and prints the case's name in place of its
// contents.
void PrintTo(const PickerCase& c, std::ostream* out) { *out << c.name; }

class PickerLine : public testing::TestWithParam<PickerCase> {};

// Pickers cut by characters of the plain text, never inside a character.
TEST_P(PickerLine, IsThePlainTextCutAfterFiftyCharacters) {
  COutcomeListStore store;
  store.AddEntry(GetParam().text, 702, 3);
  CPurposeList purposes;
  purposes.AddPurpose(GetParam().text);
  EXPECT_THAT(PickerLines(store, 702, 3), ElementsAre(GetParam().line));
  EXPECT_THAT(PickerLines(purposes), ElementsAre(GetParam().line));
}

// Fifty characters stay whole; from 51 on, the first fifty are kept and "..." is added. Rich text
// is reduced to plain text before the cut.
INSTANTIATE_TEST_SUITE_P(Texts, PickerLine,
                         testing::Values(PickerCase{"Fifty", Repeat("a", 50), Repeat("a", 50)},
                                         PickerCase{"FiftyOne", Repeat("a", 51), Repeat("a", 50) + "..."},
                                         PickerCase{"FiftyOneAccented", Repeat("\xC3\xA9", 51),
                                                    Repeat("\xC3\xA9", 50) + "..."},
                                         PickerCase{"RichText", "{\\rtf1\\ansi Ship the report}", "Ship the report"},
                                         PickerCase{"Empty", "", ""}),
                         [](const testing::TestParamInfo<PickerCase>& info) { return std::string(info.param.name); });

TEST(OutcomeListTexts, ARolesListEditsOnlyItsEntriesAndAllEntriesSeeEveryOne) {
  COutcomeListStore store;
  store.AddEntry("general", -1, -1);
  store.AddEntry("desk", 702, 3);
  store.AddEntry("other role", 703, 3);
  OutcomeListTexts role(store, 702, 3);
  role.Append("calls");
  // Position 0 counts within the role's own entries, which is position 1 in the store.
  role.Replace(0, "standing desk");
  EXPECT_EQ(role.Count(), 2);
  EXPECT_THAT(PickerLines(store, 702, 3), ElementsAre("standing desk", "calls"));
  role.Remove(1);
  // A position past the end is ignored.
  role.Remove(5);
  EXPECT_THAT(PickerLines(store, 702, 3), ElementsAre("standing desk"));

  // The keys -1, -1 open every entry, and an entry appended this way gets -1 as its key.
  OutcomeListTexts all(store, -1, -1);
  all.Append("new general");
  EXPECT_THAT(PickerLines(store, -1, -1), ElementsAre("general", "standing desk", "other role", "new general"));
  EXPECT_EQ(store.GetEntry(3)->keyA, -1);
  // Position 1 is now the store's, "standing desk", the role's last entry, so the role's list
  // becomes empty.
  all.Remove(1);
  EXPECT_EQ(role.Count(), 0);
  EXPECT_EQ(all.Text(4), "");
}

TEST(PurposeListTexts, EditsThePlansPurposesInPlace) {
  CPurposeList purposes;
  PurposeListTexts texts(purposes);
  texts.Append("one");
  texts.Append("two");
  texts.Append("three");
  texts.Remove(1);
  // Removing "two" moved "three" down to position 1.
  texts.Replace(1, "third");
  EXPECT_THAT(PickerLines(purposes), ElementsAre("one", "third"));
}

}  // namespace
}  // namespace velm
