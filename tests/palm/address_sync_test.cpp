/*
 * Checks the exchange between the program's contacts and one category of a Palm address file, from
 * splitting a single address up to a whole run. SyncContactsWithAddressBook adds the category's
 * records that the contacts lack to the directory, and appends the contacts that the category
 * lacks to the file. The directory is kept in memory, the file in a temporary folder, and
 * ScriptedUi collects the messages, so a test can look at both sides after a run. The mapping
 * functions are tested on their own because what they produce ends up in the user's data.
 */
#include "palm/address_sync.h"

#include <gtest/gtest.h>

#include "palm/palm_messages.h"
#include "platform/scripted_ui.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::TempFolder;
using test::palm::AddressFile;
using test::palm::FixtureCategory;
using test::palm::Person;

// An in-memory directory whose list the tests fill and inspect directly. Add puts a contact at the
// end, so imported ones follow those already there, and Get throws on an index outside the list.
class Contacts : public ContactDirectory {
 public:
  int Count() const override { return static_cast<int>(list.size()); }
  PalmContact Get(int index) const override { return list.at(static_cast<std::size_t>(index)); }
  void Add(const PalmContact& contact) override { list.push_back(contact); }

  std::vector<PalmContact> list;
};

// Sets the names and leaves the other fields at their defaults, which is enough for the sync
// tests, where the name decides whether a contact and a record match.
PalmContact Named(const std::string& last, const std::string& first) {
  PalmContact contact;
  contact.lastName = last;
  contact.firstName = first;
  return contact;
}

const std::vector<FixtureCategory> kCategories{{1, "Business", "Bus"}, {2, "Personal", "Pers"}};

TEST(AddressSync, SplitsAContactAddressIntoTheFiveFields) {
  struct Case {
    std::string text;
    SplitAddress expected;
  };
  // The line break ends the street, the comma ends the city, and spaces then part state and zip;
  // what remains is the country, spaces included, so "c d e f" gives "c", "d" and "e f". A plain
  // \n works like \r\n, a space after the comma is dropped, and parts that are not there stay
  // empty.
  for (const Case& c : {
           Case{"1 Main St\r\nSpringfield,IL 62701 USA", {"1 Main St", "Springfield", "IL", "62701", "USA"}},
           Case{"1 Main St\r\nSpringfield, IL 62701", {"1 Main St", "Springfield", "IL", "62701", ""}},
           Case{"1 Main St", {"1 Main St", "", "", "", ""}},
           Case{"1 Main St\nSpringfield", {"1 Main St", "Springfield", "", "", ""}},
           Case{"1 Main St\r\nSpringfield,IL", {"1 Main St", "Springfield", "IL", "", ""}},
           Case{"a\r\nb,c d e f", {"a", "b", "c", "d", "e f"}},
       }) {
    const SplitAddress split = SplitContactAddress(c.text);
    // Comparing the five fields as one list shows them together when a case fails.
    EXPECT_EQ((std::vector<std::string>{split.address, split.city, split.state, split.zip, split.country}),
              (std::vector<std::string>{c.expected.address, c.expected.city, c.expected.state, c.expected.zip,
                                        c.expected.country}))
        << c.text;
  }
}

TEST(AddressSync, MapsFieldsBothWays) {
  CPalmAddressRecord record;
  record.address = "1 Main St";
  record.city = "Springfield";
  record.state = "IL";
  record.zip = "62701";
  record.country = "USA";
  // The position in phones decides the contact's field: office, home, fax, mobile, e-mail. The
  // same holds for customs with birthday, children, spouse and secretary.
  record.phones = {"office", "home", "fax", "mobile", "mail"};
  record.customs = {"birthday", "children", "spouse", "secretary"};
  record.note = "info";
  const PalmContact contact = ContactFromRecord(record);
  // The composed text is one that SplitContactAddress takes apart again, as its first case shows.
  EXPECT_EQ(contact.address, "1 Main St\r\nSpringfield,IL 62701 USA");
  EXPECT_EQ((std::vector<std::string>{contact.officePhone, contact.homePhone, contact.fax, contact.mobilePhone,
                                      contact.email, contact.birthday, contact.children, contact.spouse,
                                      contact.secretary, contact.info}),
            (std::vector<std::string>{"office", "home", "fax", "mobile", "mail", "birthday", "children", "spouse",
                                      "secretary", "info"}));
  // The separators are written even around empty fields: the line break, the comma and two spaces.
  // The address of an empty record is therefore not an empty text.
  EXPECT_EQ(ComposeContactAddress(CPalmAddressRecord{}), "\r\n,  ");

  PalmContact withNotes = contact;
  withNotes.notes = {"first", "{\\rtf1 second\\par}"};
  const CPalmAddressRecord back = RecordFromContact(withNotes, 2);
  // The record's note is the contact's info followed by the contact's notes, each part closed by
  // an empty line, with RTF reduced to its plain text. Empty info still gets its empty line, hence
  // the "\r\n\r\n" for a contact with names alone.
  EXPECT_EQ(back.note, "info\r\n\r\nfirst\r\n\r\nsecond\r\n\r\n");
  EXPECT_EQ(back.phones, record.phones);
  // The label equals the slot number except for the mobile phone, where slot 3 gets label 7.
  EXPECT_EQ(back.phoneLabels, (std::array<std::int32_t, 5>{0, 1, 2, 7, 4}));
  EXPECT_EQ(back.customs, record.customs);
  EXPECT_EQ(back.category, 2);
  EXPECT_EQ(back.title, "");
  EXPECT_EQ(RecordFromContact(Named("A", "B"), 0).note, "\r\n\r\n");
}

TEST(AddressSync, ImportsMissingRecordsAndAppendsMissingContactsOfTheCategory) {
  TempFolder folder;
  // Category 1 holds Smith and the record without a last name. Olga and Bob Jones are in category
  // 2, so a run for category 1 must neither import Olga nor take Bob's record as a match.
  folder.Write("address.dat", AddressFile(kCategories, {Person("Smith", "Ann", 1), Person("Other", "Olga", 2),
                                                        Person("", "Nameless", 1), Person("Jones", "Bob", 2)}));
  Contacts contacts;
  contacts.list = {Named("Smith", "Ann"), Named("Jones", "Bob"), Named("smith", "ann")};
  ScriptedUi ui;

  ASSERT_TRUE(SyncContactsWithAddressBook(contacts, folder.Path("address.dat"), 1, ui));
  EXPECT_TRUE(ui.messages().empty());
  // Jones exists only in another category.
  ASSERT_EQ(contacts.list.size(), 4u);
  // The one import: Smith was known already, so the list grows from three to four.
  EXPECT_EQ(contacts.list[3].firstName, "Nameless");

  const auto file = CPalmAddressFile::Load(folder.Path("address.dat"));
  ASSERT_EQ(file.Records().size(), 6u);
  EXPECT_EQ(file.Records()[4].lastName, "Jones");
  EXPECT_EQ(file.Records()[4].category, 1);
  // Names are compared with their case, so "smith" does not match the record "Smith" and gets a
  // record of its own. Together with Jones that makes 4 + 2 = 6.
  EXPECT_EQ(file.Records()[5].lastName, "smith");
  EXPECT_EQ(folder.Read("addressBU.dat").size() < folder.Read("address.dat").size(), true);

  // A second run adds nothing: the record without a last name is the
  // contact made from it, whose last name is as empty.
  const auto before = folder.Read("address.dat");
  ASSERT_TRUE(SyncContactsWithAddressBook(contacts, folder.Path("address.dat"), 1, ui));
  EXPECT_EQ(folder.Read("address.dat"), before);
  EXPECT_EQ(contacts.list.size(), 4u);
}

TEST(AddressSync, SubmenuCategoriesAndTheirCommands) {
  TempFolder folder;
  folder.Write("address.dat", AddressFile({{4, "Business", "Bus"}}, {}));
  const auto categories = ReadPalmAddressCategories(folder.Path("address.dat"));
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_EQ(categories[1].longName, "Business");
  // Commands count up from 3625 by position in the list, but the result is the category's index:
  // 3626 is position 1, whose index is 4. A command past the last category gives no value.
  EXPECT_EQ(AddressCategoryForCommand(3625, categories), 0);
  EXPECT_EQ(AddressCategoryForCommand(3626, categories), 4);
  EXPECT_EQ(AddressCategoryForCommand(3627, categories), std::nullopt);
  // A file that cannot be read still yields Unfiled, so the submenu has an entry.
  const auto unreadable = ReadPalmAddressCategories(folder.Path("missing.dat"));
  ASSERT_EQ(unreadable.size(), 1u);
  EXPECT_EQ(unreadable[0].longName, "Unfiled");
}

TEST(AddressSync, DamagedAddressBookChangesNothing) {
  TempFolder folder;
  auto damaged = AddressFile(kCategories, {Person("Smith", "Ann", 1)});
  damaged.resize(damaged.size() - 3);
  folder.Write("address.dat", damaged);
  Contacts contacts;
  contacts.list = {Named("Jones", "Bob")};
  ScriptedUi ui;
  EXPECT_FALSE(SyncContactsWithAddressBook(contacts, folder.Path("address.dat"), 1, ui));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{DamagedPalmFileMessage(folder.Path("address.dat"))});
  // Jones is absent from the file and would have been appended, so this shows that the refusal
  // comes before either side is touched.
  EXPECT_EQ(contacts.list.size(), 1u);
  EXPECT_EQ(folder.Read("address.dat"), damaged);
}

}  // namespace
}  // namespace velm::palm
