#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "palm/palm_bytes.h"
#include "palm/palm_header.h"
#include "platform/dates.h"
#include "platform/ui.h"

namespace velm::palm {

inline constexpr int kDatebookFieldsPerRecord = 15;

struct DatebookEvent {
  Time start = 0;
  Time end = 0;
  std::string description;

  bool operator==(const DatebookEvent&) const = default;
};

// Repeat data before the last record whose length the reader cannot know for
// certain; such a file is neither used nor rewritten.
class DatebookRepeatError : public PalmFormatError {
 public:
  using PalmFormatError::PalmFormatError;
};

struct DatebookRecord {
  std::size_t begin = 0;
  std::size_t end = 0;
  DatebookEvent event;
};

struct ParsedDatebook {
  PalmFileHeader header;
  std::vector<DatebookRecord> records;
  // A repeating last record's tail, which runs to the end of the file, is
  // part of the records.
  std::size_t recordsEnd = 0;
};

// Reads every record; the file may end where a record would begin. Throws
// DatebookRepeatError for repeat data of an unknown shape before the last
// record, PalmFormatError for a file that ends inside a value.
ParsedDatebook ParseDatebook(std::span<const std::uint8_t> bytes);

// The file with its records as read, a repeating last record's tail
// included, followed by the new events; the number of entries counts the
// records written. Bytes after a last record that does not repeat are not
// carried over.
std::vector<std::uint8_t> AppendDatebookEvents(std::span<const std::uint8_t> bytes, const ParsedDatebook& parsed,
                                               const std::vector<DatebookEvent>& newEvents);

// The events with start > windowStart and end < windowEnd, in file order;
// nullopt after a failure has been shown.
std::optional<std::vector<DatebookEvent>> ScanPalmDatebook(const std::string& path, Time windowStart,
                                                           Time windowEnd, Ui& ui);

// Appends the new events, writing through "VELMdatebook.dat" and keeping the
// previous file as "datebookBU.dat". False after a failure has been shown;
// the date book is then as it was.
bool RewritePalmDatebook(const std::string& path, const std::vector<DatebookEvent>& newEvents, Ui& ui);

}  // namespace velm::palm
