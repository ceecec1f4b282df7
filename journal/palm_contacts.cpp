#include "journal/palm_contacts.h"

#include <utility>

namespace {

using velm::palm::PalmContact;

// Where each address-book text of a contact travels.
constexpr std::pair<ContactText, std::string PalmContact::*> kTravellingTexts[] = {
    {ContactText::LastName, &PalmContact::lastName},     {ContactText::FirstName, &PalmContact::firstName},
    {ContactText::OfficePhone, &PalmContact::officePhone}, {ContactText::Address, &PalmContact::address},
    {ContactText::Secretary, &PalmContact::secretary},   {ContactText::HomePhone, &PalmContact::homePhone},
    {ContactText::Spouse, &PalmContact::spouse},         {ContactText::Fax, &PalmContact::fax},
    {ContactText::Info, &PalmContact::info},             {ContactText::Children, &PalmContact::children},
    {ContactText::MobilePhone, &PalmContact::mobilePhone}, {ContactText::Birthday, &PalmContact::birthday},
    {ContactText::Email, &PalmContact::email},
};

}  // namespace

PalmContact PlanContactDirectory::Get(int index) const {
  PalmContact travelling;
  const CContact* contact = contacts_.GetAt(index);
  if (!contact) return travelling;
  for (const auto& [text, field] : kTravellingTexts) travelling.*field = contact->Text(text);
  for (int n = 0; n < contact->GetNoteCount(); ++n) travelling.notes.push_back(*contact->GetNote(n));
  return travelling;
}

void PlanContactDirectory::Add(const PalmContact& travelling) {
  CContact& contact = *contacts_.NewContact();
  for (const auto& [text, field] : kTravellingTexts) contact.Text(text) = travelling.*field;
}
