/*
 * Feeds the address, date book and memo pad parsers with damaged copies of small valid files.
 * Formats pairs each sample with the call that parses it, and the tests cut or alter the sample
 * and run that call. One test accepts either a result or PalmFormatError, the other insists on the
 * error.
 */
#include <gtest/gtest.h>

#include <functional>

#include "palm/address_book.h"
#include "palm/datebook.h"
#include "palm/memo_pad.h"
#include "tests/palm/palm_fixtures.h"

// Every reader is bounded by the bytes it is given: a file cut short or with
// any byte changed is either read or refused with PalmFormatError, never read
// past its end.
namespace velm::palm {
namespace {

using test::ByteBuilder;
using test::palm::FixtureCategory;

// `bytes` is a valid file that the tests copy before damaging. `read` drops what it parsed, since
// only the way it ends matters here.
struct Format {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::function<void(const std::vector<std::uint8_t>&)> read;
};

std::vector<Format> Formats() {
  const std::vector<FixtureCategory> categories{{1, "One", "1"}, {2, "Two", "2"}};
  ByteBuilder datebook;
  test::palm::FileHeader(datebook, categories, 15, 30);
  // The repeat data names its class: a length of 8, the letters CDayName, then 20 bytes. This lets
  // the damage also hit a name and its length.
  test::palm::DatebookRecord(datebook, 10, 20, "event", {3, 0, 0xFF, 0xFF, 1, 0, 8, 0, 'C', 'D', 'a', 'y', 'N',
                                                         'a', 'm', 'e', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                                         14, 15, 16, 17, 18, 19, 20});
  test::palm::DatebookRecord(datebook, 30, 40, "second");
  return {
      {"address", test::palm::AddressFile(categories, {test::palm::Person("Smith", "Ann", 1)}),
       [](const auto& bytes) { CPalmAddressFile::FromBytes("a", bytes); }},
      {"datebook", datebook.bytes(), [](const auto& bytes) { ParseDatebook(bytes); }},
      {"memopad", test::palm::MemoFile(categories, {{std::string(300, 'm'), 1, 0}, {"short", 2, 0}}),
       [](const auto& bytes) {
         ParseMemoCategories(bytes);
         ParseMemoPad(bytes);
       }},
  };
}

// Returning normally and throwing PalmFormatError both pass. Another standard exception, such as
// one from a failed allocation, is reported along with the change that caused it.
void ReadOrRefuse(const Format& format, const std::vector<std::uint8_t>& bytes, const std::string& change) {
  try {
    format.read(bytes);
  } catch (const PalmFormatError&) {
  } catch (const std::exception& error) {
    ADD_FAILURE() << format.name << " " << change << ": " << error.what();
  }
}

TEST(DamagedPalmFiles, EveryTruncationAndEveryChangedByteIsReadOrRefused) {
  for (const Format& format : Formats()) {
    // Starts with the empty file and stops one byte short of the whole.
    for (std::size_t length = 0; length < format.bytes.size(); ++length) {
      const std::vector<std::uint8_t> cut(format.bytes.begin(), format.bytes.begin() + static_cast<long>(length));
      ReadOrRefuse(format, cut, "cut to " + std::to_string(length));
    }
    for (std::size_t at = 0; at < format.bytes.size(); ++at) {
      // In the high byte of a number, 0x7F makes it huge and 0xFF makes it negative, while 0x00
      // wipes out lengths and counts.
      for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
        auto changed = format.bytes;
        changed[at] = value;
        ReadOrRefuse(format, changed, "byte " + std::to_string(at));
      }
    }
  }
}

TEST(DamagedPalmFiles, ATruncatedFileIsRefused) {
  for (const Format& format : Formats()) {
    auto cut = format.bytes;
    // The last five bytes belong to a record that the header still counts, so here a normal return
    // would be wrong.
    cut.resize(cut.size() - 5);
    EXPECT_THROW(format.read(cut), PalmFormatError) << format.name;
  }
}

}  // namespace
}  // namespace velm::palm
