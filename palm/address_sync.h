#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "palm/address_book.h"
#include "platform/ui.h"

namespace velm::palm {

// The texts of a contact that travel to and from the address book.
struct PalmContact {
  std::string lastName;
  std::string firstName;
  std::string officePhone;
  std::string address;
  std::string secretary;
  std::string homePhone;
  std::string spouse;
  std::string fax;
  std::string info;
  std::string children;
  std::string mobilePhone;
  std::string birthday;
  std::string email;
  std::vector<std::string> notes;  // may hold rich text
};

// The planner's contact list as the synchronisation sees it.
class ContactDirectory {
 public:
  virtual ~ContactDirectory() = default;
  virtual int Count() const = 0;
  virtual PalmContact Get(int index) const = 0;
  // A new contact at the end of the list, filled with these texts.
  virtual void Add(const PalmContact& contact) = 0;
};

struct SplitAddress {
  std::string address;
  std::string city;
  std::string state;
  std::string zip;
  std::string country;
};

SplitAddress SplitContactAddress(const std::string& text);
std::string ComposeContactAddress(const CPalmAddressRecord& record);

PalmContact ContactFromRecord(const CPalmAddressRecord& record);
CPalmAddressRecord RecordFromContact(const PalmContact& contact, std::int32_t categoryIndex);

// The categories for the submenu, "Unfiled" first; "Unfiled" alone when
// the address book cannot be read.
std::vector<CPalmCategory> ReadPalmAddressCategories(const std::string& addressPath);
// The category index of submenu command 3625 + i; nullopt outside the list.
std::optional<std::int32_t> AddressCategoryForCommand(int commandId, const std::vector<CPalmCategory>& categories);

// Records of the category that the contacts lack become contacts; contacts
// that the category lacks are appended to the address book, which is then
// written once. Matching is by last and first name, exact. False after a
// failure has been shown (the address book then is as it was).
bool SyncContactsWithAddressBook(ContactDirectory& contacts, const std::string& addressPath,
                                 std::int32_t categoryIndex, Ui& ui);

}  // namespace velm::palm
