/*
 * Builds address book, date book and memo pad files in memory for the Palm tests. FileHeader comes
 * first and announces the number of entries, then one record function per file type writes the
 * fields in fixed order. A field starts with an integer for its type, followed by its value. The
 * entry count is the number of records times the fields per record, so adding a field to a record
 * means changing that factor too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/byte_builder.h"

// Palm Desktop files built by hand, field by field, as Palm Desktop lays them out.
namespace velm::test::palm {

struct FixtureCategory {
  std::int32_t index;
  std::string longName;
  std::string shortName;
};

// Any length: one byte below 255, else 0xFF and a 16-bit length.
inline ByteBuilder& PalmText(ByteBuilder& bytes, const std::string& text) {
  if (text.size() < 255) return bytes.Str(text);
  bytes.Byte(0xFF).U16(static_cast<std::uint16_t>(text.size()));
  for (const char c : text) bytes.Byte(static_cast<std::uint8_t>(c));
  return bytes;
}

// The caller passes entries, not records: two memos of six fields make 12. The count goes last,
// which the export tests use to find and overwrite it.
inline void FileHeader(ByteBuilder& bytes, const std::vector<FixtureCategory>& categories, int fieldsPerRow,
                       int entries, std::int32_t tag = 0x00000144) {
  bytes.Int(tag).Str("Palm Desktop general header").Str("show").Int(static_cast<int>(categories.size()) + 1);
  bytes.Int(static_cast<int>(categories.size()));
  for (const auto& category : categories) {
    bytes.Int(category.index).Int(category.index + 20).Int(0).Str(category.longName).Str(category.shortName);
  }
  bytes.Int(7).Int(fieldsPerRow).Int(0).Int(1).Int(2).U16(static_cast<std::uint16_t>(fieldsPerRow));
  // One 16-bit value per field, so the header's length depends on fieldsPerRow as well as on the
  // categories.
  for (int i = 0; i < fieldsPerRow; ++i) bytes.U16(1);
  bytes.Int(entries);
}

inline void IntField(ByteBuilder& bytes, std::int32_t value) { bytes.Int(1).Int(value); }
// A text field carries an extra zero integer between its type 5 and the length prefix.
inline void TextField(ByteBuilder& bytes, const std::string& text) { PalmText(bytes.Int(5).Int(0), text); }

struct FixtureAddress {
  std::string last;
  std::string first;
  std::int32_t category = 0;
  std::string street;
  std::string city;
  std::string state;
  std::string zip;
  std::string country;
  std::string phone1;
  std::string note;
};

// Everything not given stays an empty string. Empty texts are still written as fields, so the
// record keeps its full length.
inline FixtureAddress Person(const std::string& last, const std::string& first, std::int32_t category = 0) {
  FixtureAddress person;
  person.last = last;
  person.first = first;
  person.category = category;
  return person;
}

// Writes 30 fields: three integers, four texts, five pairs of phone number and label index, six
// texts, the private flag, the category, four custom texts and the display phone. AddressFile
// multiplies by the same 30.
inline void AddressRecord(ByteBuilder& bytes, const FixtureAddress& a) {
  IntField(bytes, 11);          // record id
  IntField(bytes, 0);           // status
  IntField(bytes, 3);           // position
  TextField(bytes, a.last);
  TextField(bytes, a.first);
  TextField(bytes, "Title");
  TextField(bytes, "Company");
  for (int phone = 0; phone < 5; ++phone) {
    IntField(bytes, phone);
    // Just the first number comes from the fixture; the others read "phone2" to "phone5", so a
    // mixed-up order is visible.
    TextField(bytes, phone == 0 ? a.phone1 : "phone" + std::to_string(phone + 1));
  }
  for (const auto* text : {&a.street, &a.city, &a.state, &a.zip, &a.country, &a.note}) TextField(bytes, *text);
  bytes.Int(6).Int(1);          // private
  IntField(bytes, a.category);
  for (int custom = 1; custom <= 4; ++custom) TextField(bytes, "custom" + std::to_string(custom));
  IntField(bytes, 0);           // display phone
}

inline std::vector<std::uint8_t> AddressFile(const std::vector<FixtureCategory>& categories,
                                             const std::vector<FixtureAddress>& records) {
  ByteBuilder bytes;
  FileHeader(bytes, categories, 30, static_cast<int>(records.size()) * 30);
  for (const auto& record : records) AddressRecord(bytes, record);
  return bytes.bytes();
}

// A date book record; `repeat` is everything after the repeat field's tag 8.
inline void DatebookRecord(ByteBuilder& bytes, std::int32_t start, std::int32_t end, const std::string& text,
                           const std::vector<std::uint8_t>& repeat = {0, 0, 0, 0}) {
  IntField(bytes, 5);
  IntField(bytes, 0);
  IntField(bytes, 9);
  // The start has type 3, whereas the end is written as a plain integer field.
  bytes.Int(3).Int(start);
  IntField(bytes, end);
  TextField(bytes, text);
  IntField(bytes, 60);
  TextField(bytes, "a note");
  bytes.Int(6).Int(0).Int(6).Int(0);
  IntField(bytes, 2);
  bytes.Int(6).Int(1);
  IntField(bytes, 5);
  IntField(bytes, 1);
  // The repeat field is the last of 15. Its bytes follow unchanged and without a length, so a test
  // can pass data that cannot be read.
  bytes.Int(8);
  for (const auto byte : repeat) bytes.Byte(byte);
}

struct FixtureMemo {
  std::string text;
  std::int32_t category = 0;
  std::int32_t status = 0;
};

// Six fields, in the same order that the export test expects for a new memo. The category is last,
// so cutting the end of a file hits it first.
inline void MemoRecord(ByteBuilder& bytes, const FixtureMemo& memo) {
  IntField(bytes, 100);
  IntField(bytes, memo.status);
  IntField(bytes, 1);
  PalmText(bytes.Int(5).Int(0), memo.text);
  bytes.Int(6).Int(0);
  IntField(bytes, memo.category);
}

inline std::vector<std::uint8_t> MemoFile(const std::vector<FixtureCategory>& categories,
                                          const std::vector<FixtureMemo>& memos) {
  ByteBuilder bytes;
  FileHeader(bytes, categories, 6, static_cast<int>(memos.size()) * 6);
  for (const auto& memo : memos) MemoRecord(bytes, memo);
  return bytes.bytes();
}

}  // namespace velm::test::palm
