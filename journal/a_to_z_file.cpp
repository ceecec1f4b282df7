/*
 * Turns contacts into comma-separated text and back, with the file dialogs, encodings and messages
 * around it. Export runs from FormatAtoZ through EncodeFile to the written file; import runs from
 * the bytes through DecodeFile and ParseAtoZ to new contacts the caller owns. In between, the text
 * is UTF-8. Fields are matched by position alone, in the order of ContactText, so changing that
 * order changes the meaning of files already written.
 */
#include "journal/a_to_z_file.h"

#include "core/file_messages.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/utf8_check.h"

namespace velm {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

FileDialogRequest AtoZDialog(bool save) {
  return FileDialogRequest{"CSV(Comma Delimited) Files|*.csv||", ".csv", save ? "AtoZList.csv" : "", "", save};
}

// A field without a comma, quote or line break goes out as it is. Otherwise it is wrapped in
// quotes and its own quotes are doubled: 5" pipe becomes "5"" pipe".
void AppendField(std::string& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// Windows-1252 as the program always wrote it; a text that needs more
// characters goes out as UTF-8 with its byte-order mark instead.
std::vector<std::uint8_t> EncodeFile(const std::string& utf8) {
  const auto cp1252 = EncodeCp1252(utf8);
  const std::string bytes = cp1252 ? *cp1252 : std::string(kUtf8Bom) + utf8;
  return {bytes.begin(), bytes.end()};
}

// Spreadsheets save UTF-8 with or without its byte-order mark; a file that
// is not well-formed UTF-8 is Windows-1252.
std::string DecodeFile(const std::vector<std::uint8_t>& bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Tested first because a marked file is usually well-formed UTF-8 as well, and the next test
  // would let the mark through as text.
  if (text.starts_with(kUtf8Bom)) return std::string(text.substr(kUtf8Bom.size()));
  if (IsWellFormedUtf8(text)) return std::string(text);
  return DecodeCp1252(text);
}

// Splits the text into records of fields, quoted fields as RFC 4180 reads them.
class CsvReader {
 public:
  // The reader only views the text, which must outlive it.
  explicit CsvReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }
  int line() const { return line_; }

  std::vector<std::string> NextRecord() {
    std::vector<std::string> fields;
    while (true) {
      // The field is added before the end is tested, so "a,b," at the end of the text gives three
      // fields, the last one empty. A line feed at the very end starts no further record.
      fields.push_back(NextField());
      if (AtEnd()) return fields;
      const char separator = text_[position_++];
      if (separator == '\n') {
        ++line_;
        return fields;
      }
    }
  }

 private:
  std::string NextField() {
    std::string field;
    // A quote opens a quoted field only as its first character; further in, it is ordinary text.
    bool quoted = !AtEnd() && text_[position_] == '"';
    if (quoted) ++position_;
    while (!AtEnd()) {
      const char c = text_[position_];
      if (quoted) {
        ++position_;
        // Line breaks inside quotes count too, so the line numbers after a multi-line field still
        // match the file.
        if (c == '\n') ++line_;
        if (c != '"') {
          field += c;
        } else if (!AtEnd() && text_[position_] == '"') {
          field += '"';
          ++position_;
        } else {
          // A single quote ends the quoting but not the field: what follows up to the next comma
          // or line feed is added as plain text, so "a"b reads as ab.
          quoted = false;
        }
        continue;
      }
      if (c == ',' || c == '\n') break;
      // Drops the CR of a CR LF pair, and the next turn stops at the LF. A CR on its own stays in
      // the field.
      if (c == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') {
        ++position_;
        continue;
      }
      field += c;
      ++position_;
    }
    return field;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
};

std::string BadLinesMessage(const std::vector<int>& lines) {
  std::string numbers;
  for (const int line : lines) {
    if (!numbers.empty()) numbers += ", ";
    numbers += std::to_string(line);
  }
  if (lines.size() == 1) {
    return "Line " + numbers + " of the A to Z file does not hold 14 fields and was not imported.";
  }
  return "Lines " + numbers + " of the A to Z file do not hold 14 fields and were not imported.";
}

}  // namespace

std::string FormatAtoZ(const std::vector<const CContact*>& contacts) {
  std::string out(kAtoZHeader);
  out += '\n';
  for (const CContact* contact : contacts) {
    for (std::size_t k = 0; k < kContactTextCount; ++k) {
      if (k > 0) out += ',';
      AppendField(out, contact->Text(static_cast<ContactText>(k)));
    }
    out += '\n';
  }
  return out;
}

AtoZRows ParseAtoZ(std::string_view text) {
  AtoZRows result;
  CsvReader reader(text);
  // The header's names are not compared with kAtoZHeader; the record is simply passed over.
  if (!reader.AtEnd()) reader.NextRecord();  // the header line
  while (!reader.AtEnd()) {
    // Taken before NextRecord, which moves the count on past the record.
    const int line = reader.line();
    auto fields = reader.NextRecord();
    // A blank line reads as one empty field. A line holding just a comma has two and is listed as
    // bad.
    if (fields.size() == 1 && fields.front().empty()) continue;
    if (fields.size() != kContactTextCount) {
      result.badLines.push_back(line);
      continue;
    }
    ContactTexts& row = result.rows.emplace_back();
    // The size check above guarantees that the fields exactly fill the row's array.
    std::move(fields.begin(), fields.end(), row.begin());
  }
  return result;
}

void ExportAtoZ(const std::vector<const CContact*>& contacts, Ui& ui) {
  const auto chosen = ui.SaveFile(AtoZDialog(true));
  if (!chosen) return;
  if (const auto error = WriteFileAtomically(*chosen, EncodeFile(FormatAtoZ(contacts)))) {
    ui.Message(WriteFailureMessage(*error), {}, MessageButtons::Ok, MessageIcon::Warning);
  }
}

std::vector<std::unique_ptr<CContact>> ImportAtoZ(Ui& ui) {
  std::vector<std::unique_ptr<CContact>> contacts;
  const auto chosen = ui.OpenFile(AtoZDialog(false));
  // A cancelled dialog and a failed read both give an empty list; only the failure shows a
  // message.
  if (!chosen) return contacts;
  const ReadResult file = ReadWholeFile(*chosen);
  if (file.error) {
    ui.Message(ReadFailureMessage(*file.error), {}, MessageButtons::Ok, MessageIcon::Warning);
    return contacts;
  }
  const AtoZRows parsed = ParseAtoZ(DecodeFile(file.bytes));
  for (const ContactTexts& row : parsed.rows) {
    auto contact = std::make_unique<CContact>();
    for (std::size_t k = 0; k < kContactTextCount; ++k) contact->Text(static_cast<ContactText>(k)) = row[k];
    contacts.push_back(std::move(contact));
  }
  if (!parsed.badLines.empty()) {
    ui.Message(BadLinesMessage(parsed.badLines), {}, MessageButtons::Ok, MessageIcon::Warning);
  }
  return contacts;
}

}  // namespace velm
