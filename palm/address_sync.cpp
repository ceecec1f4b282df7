/*
 * Synchronizes contacts with one category of a Palm address book in both directions, matching
 * entries by last and first name alone. SyncContactsWithAddressBook loads the file, adds unknown
 * records as contacts, then appends unknown contacts as records and saves if there were any. A
 * matched pair is left as it is on both sides, so differing phones or addresses are not
 * reconciled. The conversion functions define which field goes where and have to mirror each
 * other.
 */
#include "palm/address_sync.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/command_ids.h"
#include "platform/rtf_to_plain.h"

namespace velm::palm {
namespace {

constexpr const char* kLineBreak = "\r\n";

// Phone slots and the labels written with them: office, home, fax, mobile, e-mail.
constexpr std::array<std::int32_t, 5> kPhoneLabels{0, 1, 2, 7, 4};

bool SameNames(const std::string& lastA, const std::string& firstA, const std::string& lastB,
               const std::string& firstB) {
  // The comparison is exact, including case and blanks.
  return lastA == lastB && firstA == firstB;
}

// Cuts `rest` at the first `separator`: the part before it, `rest` keeps the part after.
bool CutAt(std::string& rest, char separator, std::string& before) {
  const auto at = rest.find(separator);
  // When the separator is missing, neither string is touched, so the caller can still use the
  // whole rest.
  if (at == std::string::npos) return false;
  before = rest.substr(0, at);
  rest.erase(0, at + 1);
  return true;
}

}  // namespace

// Peels the fields off from the front. "1 Main St\r\nSpringfield,IL 62701 USA" gives the address
// "1 Main St", then "Springfield", "IL", "62701" and "USA". Where a separator is missing, the
// remaining text goes into the current field and the later ones stay empty.
SplitAddress SplitContactAddress(const std::string& text) {
  SplitAddress split;
  std::string rest = text;
  if (!CutAt(rest, '\n', split.address)) {
    split.address = rest;
    return split;
  }
  // The cut was made at the line feed, so the carriage return of a "\r\n" is still at the end.
  if (!split.address.empty() && split.address.back() == '\r') split.address.pop_back();
  if (!CutAt(rest, ',', split.city)) {
    split.city = rest;
    return split;
  }
  // Accepts "City, ST" as well as "City,ST". Left in place, the blank would end the state at once
  // and leave it empty.
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  if (!CutAt(rest, ' ', split.state)) {
    split.state = rest;
    return split;
  }
  if (!CutAt(rest, ' ', split.zip)) {
    split.zip = rest;
    return split;
  }
  // The country takes all that is left, so it may contain blanks.
  split.country = rest;
  return split;
}

// Uses the separators that SplitContactAddress looks for; change them only together.
std::string ComposeContactAddress(const CPalmAddressRecord& record) {
  return record.address + kLineBreak + record.city + "," + record.state + " " + record.zip + " " + record.country;
}

// Phones are taken by slot, whatever their labels say. The record's title and company have no
// place in the contact and are not carried over.
PalmContact ContactFromRecord(const CPalmAddressRecord& record) {
  PalmContact contact;
  contact.lastName = record.lastName;
  contact.firstName = record.firstName;
  contact.officePhone = record.phones[0];
  contact.address = ComposeContactAddress(record);
  contact.secretary = record.customs[3];
  contact.homePhone = record.phones[1];
  contact.spouse = record.customs[2];
  contact.fax = record.phones[2];
  contact.info = record.note;
  contact.children = record.customs[1];
  contact.mobilePhone = record.phones[3];
  contact.birthday = record.customs[0];
  contact.email = record.phones[4];
  return contact;
}

CPalmAddressRecord RecordFromContact(const PalmContact& contact, std::int32_t categoryIndex) {
  // Fields not set below, such as the id, status and position, keep the defaults of a new record.
  CPalmAddressRecord record;
  record.lastName = contact.lastName;
  record.firstName = contact.firstName;
  // Slot order must agree with kPhoneLabels and with the indexes in ContactFromRecord.
  record.phones = {contact.officePhone, contact.homePhone, contact.fax, contact.mobilePhone, contact.email};
  record.phoneLabels = kPhoneLabels;
  const SplitAddress split = SplitContactAddress(contact.address);
  record.address = split.address;
  record.city = split.city;
  record.state = split.state;
  record.zip = split.zip;
  record.country = split.country;
  record.note = contact.info + kLineBreak + kLineBreak;
  // Each part ends with an empty line: info "A" and one note "B" become "A\r\n\r\nB\r\n\r\n".
  for (const std::string& note : contact.notes) record.note += RtfToPlainText(note) + kLineBreak + kLineBreak;
  // The same order that ContactFromRecord reads back, from birthday at 0 to secretary at 3.
  record.customs = {contact.birthday, contact.children, contact.spouse, contact.secretary};
  record.category = categoryIndex;
  return record;
}

std::vector<CPalmCategory> ReadPalmAddressCategories(const std::string& addressPath) {
  try {
    return CPalmAddressFile::Load(addressPath).Categories();
  } catch (const PalmFileError&) {
    // An unreadable file still yields a usable list, and the error is not reported here.
    return {CPalmCategory::MakeUnfiled()};
  }
}

std::optional<std::int32_t> AddressCategoryForCommand(int commandId, const std::vector<CPalmCategory>& categories) {
  // Commands are numbered by place in the category list, so the first one stands for entry 0. The
  // result is that entry's own index, which may differ from its place.
  const int position = commandId - command::kPalmUnfiled;
  if (position < 0 || commandId > command::kLastPalmCategory || position >= static_cast<int>(categories.size())) {
    return std::nullopt;
  }
  return categories[static_cast<std::size_t>(position)].index;
}

bool SyncContactsWithAddressBook(ContactDirectory& contacts, const std::string& addressPath,
                                 std::int32_t categoryIndex, Ui& ui) {
  std::optional<CPalmAddressFile> file;
  try {
    file = CPalmAddressFile::Load(addressPath);
  } catch (const PalmFileError& error) {
    ui.Message(error.what());
    return false;
  }
  // The records as they were read: contacts are looked for among these only.
  const std::vector<CPalmAddressRecord> records = file->Records();
  const int contactCount = contacts.Count();
  // Taken before anything is added, so contacts imported below are not considered for export. Nor
  // does it grow during the import: two unknown records with the same name both come in.
  std::vector<PalmContact> existing;
  for (int j = 0; j < contactCount; ++j) existing.push_back(contacts.Get(j));

  for (const CPalmAddressRecord& record : records) {
    if (record.category != categoryIndex) continue;
    // Empty names match empty names, so a nameless record comes in only once.
    const bool known = std::any_of(existing.begin(), existing.end(), [&](const PalmContact& contact) {
      return SameNames(contact.lastName, contact.firstName, record.lastName, record.firstName);
    });
    if (!known) contacts.Add(ContactFromRecord(record));
  }

  bool appended = false;
  for (const PalmContact& contact : existing) {
    // The category counts too: a contact filed only under another category is appended to this
    // one.
    const bool present = std::any_of(records.begin(), records.end(), [&](const CPalmAddressRecord& record) {
      return record.category == categoryIndex &&
             SameNames(record.lastName, record.firstName, contact.lastName, contact.firstName);
    });
    if (present) continue;
    file->AppendRecord(RecordFromContact(contact, categoryIndex));
    appended = true;
  }
  // With nothing appended the file is left unwritten, and its backup with it.
  if (!appended) return true;
  try {
    file->Save();
  } catch (const PalmFileError& error) {
    ui.Message(error.what());
    // The contacts imported above stay added even when saving fails.
    return false;
  }
  return true;
}

}  // namespace velm::palm
