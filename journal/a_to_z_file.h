#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "journal/contact.h"
#include "platform/ui.h"

// The A-to-Z list: the contacts' fourteen texts as comma-separated text with
// a header line. Fields holding a comma, a quote or a line break are quoted
// as RFC 4180 does, so spreadsheets and CSV readers get every text whole.
namespace velm {

inline constexpr std::string_view kAtoZHeader =
    "Last Name,First Name,Key,Office Phone,Address,Secretary,Home Phone,Spouse,Fax,Info,Children,Mobile Phone,"
    "Birthday,E-mail";

using ContactTexts = std::array<std::string, kContactTextCount>;

// UTF-8 text, each line ended by a line feed.
std::string FormatAtoZ(const std::vector<const CContact*>& contacts);

struct AtoZRows {
  std::vector<ContactTexts> rows;
  // 1-based lines where a row with another number of fields begins.
  std::vector<int> badLines;
};
// The rows after the header line. CR LF line ends are read as line ends and
// a last line without a line feed counts; blank lines are passed over.
AtoZRows ParseAtoZ(std::string_view text);

// File > Export > A to Z...: asks for the file and writes it; a file that
// cannot be written is reported.
void ExportAtoZ(const std::vector<const CContact*>& contacts, Ui& ui);
// File > Import > A to Z...: asks for the file and reads its contacts; an
// unreadable file and rows with the wrong number of fields are reported,
// the good rows still come in.
std::vector<std::unique_ptr<CContact>> ImportAtoZ(Ui& ui);

}  // namespace velm
