/*
 * Builds three multi-line strings from a contact's texts, one for each printed column. Labels
 * appear even where the text is empty, so a blank field still takes up its line.
 */
#include "journal/contact_card.h"

#include <initializer_list>
#include <utility>

#include "journal/contact.h"

std::array<std::string, 3> ContactCardColumns(const CContact& contact) {
  // The written return type keeps this a reference; a deduced one would copy each string.
  const auto text = [&contact](ContactText which) -> const std::string& { return contact.Text(which); };
  const auto lines = [&text](std::initializer_list<std::pair<const char*, ContactText>> labelled) {
    std::string column;
    // Each pair becomes a line with its own newline, the last one included: a fax of 555 adds
    // "FAX: 555" and a line break.
    for (const auto& [label, which] : labelled) column += label + text(which) + "\n";
    return column;
  };
  return {
      "NAME: " + text(ContactText::FirstName) + " " + text(ContactText::LastName) + "\nADDRESS:\n" +
          text(ContactText::Address) + "\nINFO:\n" + text(ContactText::Info),
      lines({{"KEY: ", ContactText::Key},
             {"SEC./ASST: ", ContactText::Secretary},
             {"BD: ", ContactText::Birthday},
             {"SPOUSE: ", ContactText::Spouse},
             {"CHILDREN: ", ContactText::Children}}),
      lines({{"OFF. PHONE: ", ContactText::OfficePhone},
             {"HM. PHONE: ", ContactText::HomePhone},
             {"FAX: ", ContactText::Fax},
             {"CELL: ", ContactText::MobilePhone},
             {"E-MAIL: ", ContactText::Email}}),
  };
}
