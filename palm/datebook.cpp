#include "palm/datebook.h"

#include <map>
#include <optional>

#include "core/file_messages.h"
#include "palm/file_replace.h"
#include "palm/palm_debug.h"
#include "palm/palm_messages.h"
#include "platform/file_io.h"

namespace velm::palm {
namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassIndexTag = 0x8000;

// Bytes of each repeat class's numbers after its name; a class not listed
// has none.
std::size_t RepeatDataSize(const std::string& className) {
  static const std::map<std::string, std::size_t> sizes{
      {"CDayName", 20}, {"CDateOfMonth", 20}, {"CWeekly", 21}, {"CDayOfMonth", 24}, {"CDateOfYear", 24}};
  const auto found = sizes.find(className);
  return found != sizes.end() ? found->second : 0;
}

constexpr std::size_t kExceptionDateBytes = 4;
// The leading value and the class tag, which every repeat field holds.
constexpr std::size_t kRepeatHeadBytes = 4;

// The repeat data is a count of exception dates, the dates, then an archived
// object: a class is named once and later objects of it refer to it by the
// archive's running index, which counts classes and objects alike from 1.
// Following that index tells each record's length for certain. Files that
// hold the object straight after the count, whatever the count says, are
// read too.
class RepeatDataReader {
 public:
  // False for a record that does not repeat.
  bool Read(PalmReader& reader) {
    const std::uint16_t exceptionCount = reader.Short();
    if (exceptionCount > 0 && ReadAfterExceptions(reader, exceptionCount)) return true;
    return ReadObject(reader);
  }

 private:
  bool ReadAfterExceptions(PalmReader& reader, std::uint16_t exceptionCount) {
    PalmReader trial = reader;
    const RepeatDataReader before = *this;
    try {
      trial.Skip(exceptionCount * kExceptionDateBytes);
      if (ReadObject(trial)) {
        reader = trial;
        return true;
      }
    } catch (const PalmFormatError&) {
    }
    *this = before;
    return false;
  }

  bool ReadObject(PalmReader& reader) {
    const std::uint16_t classTag = reader.Short();
    if ((classTag >> 8) == 0) return false;
    std::string className;
    if (classTag == kNewClassTag) {
      reader.Short();  // schema
      std::uint16_t nameLength = reader.Short();
      if (nameLength == 0xFFFF) {
        reader.Short();
        nameLength = reader.Short();
      }
      className = reader.Chars(nameLength);
      classes_[nextIndex_++] = className;
    } else if ((classTag & kClassIndexTag) != 0) {
      const auto known = classes_.find(classTag & ~kClassIndexTag);
      if (known == classes_.end()) throw DatebookRepeatError("A repeat refers to a class not named before.");
      className = known->second;
    } else {
      throw DatebookRepeatError("A repeat refers back to an earlier object.");
    }
    ++nextIndex_;  // the object itself
    reader.Skip(RepeatDataSize(className));
    return true;
  }

  std::map<std::uint32_t, std::string> classes_;
  std::uint32_t nextIndex_ = 1;
};

// A repeating last record is followed by its tail, everything to the end of
// the file, which a rewrite copies as it stands: repeat data of any shape
// survives.
void ReadLastRepeat(PalmReader& reader, RepeatDataReader& repeats) {
  PalmReader trial = reader;
  try {
    if (!repeats.Read(trial)) {
      reader = trial;
      return;
    }
  } catch (const PalmFormatError&) {
  }
  reader.Skip(kRepeatHeadBytes);
  reader.Skip(reader.remaining());
}

std::int32_t ReadInteger(PalmReader& reader) {
  reader.Long();
  return reader.Long();
}

// Every field of a record, as the diagnostic dump shows them.
struct DatebookFields {
  std::int32_t recordId = 0;
  std::int32_t status = 0;
  std::int32_t position = 0;
  std::int32_t descriptionZero = 0;
  std::int32_t duration = 0;
  std::int32_t noteZero = 0;
  std::string note;
  std::int32_t untimed = 0;
  std::int32_t isPrivate = 0;
  std::int32_t category = 0;
  std::int32_t alarmSet = 0;
  std::int32_t alarmAdvance = 0;
  std::int32_t advanceType = 0;
};

// A text field: its tag, a long that is always zero, then the string.
std::string ReadText(PalmReader& reader, std::int32_t& zero) {
  reader.Long();
  zero = reader.Long();
  return reader.ArchiveString();
}

DatebookFields ReadFields(PalmReader& reader, DatebookEvent& event) {
  DatebookFields fields;
  fields.recordId = ReadInteger(reader);
  fields.status = ReadInteger(reader);
  fields.position = ReadInteger(reader);
  event.start = ReadInteger(reader);
  event.end = ReadInteger(reader);
  event.description = ReadText(reader, fields.descriptionZero);
  fields.duration = ReadInteger(reader);
  fields.note = ReadText(reader, fields.noteZero);
  for (std::int32_t* value : {&fields.untimed, &fields.isPrivate, &fields.category, &fields.alarmSet,
                              &fields.alarmAdvance, &fields.advanceType}) {
    *value = ReadInteger(reader);
  }
  return fields;
}

void DumpValue(std::string_view label, std::int64_t value) { PalmDebugLine(std::string(label) + std::to_string(value)); }

void DumpHeader(const PalmFileHeader& header, int recordCount) {
  PalmDebugLine("General Header: " + header.generalHeader);
  PalmDebugLine("Show Header: " + header.showHeader);
  DumpValue("Number of Categories: ", static_cast<std::int64_t>(header.categories.size()));
  if (header.categories.empty()) PalmDebugLine("-No Categories!");
  for (std::size_t n = 0; n < header.categories.size(); ++n) {
    const CPalmCategory& category = header.categories[n];
    PalmDebugLine("-Category " + std::to_string(n) + " Info:");
    DumpValue("  * index: ", category.index);
    DumpValue("  * ID: ", category.id);
    DumpValue("  * name dirty: ", category.nameDirty);
    PalmDebugLine("  * long name: " + category.longName);
    PalmDebugLine("  * short name: " + category.shortName);
  }
  DumpValue("Num Fields(Long): ", header.fieldsPerRow);
  DumpValue("Num Fields(Short): ", header.fieldCount);
  for (std::size_t n = 0; n < header.fieldTypes.size(); ++n) {
    PalmDebugLine(" -Field " + std::to_string(n + 1) + " Type: " + std::to_string(static_cast<std::int16_t>(header.fieldTypes[n])));
  }
  DumpValue("Number of Entries(from DB): ", header.entryCount);
  DumpValue("Number of Entries(Actual): ", recordCount);
}

void DumpRecord(int number, const DatebookFields& fields, const DatebookEvent& event) {
  const std::string stars(51, '*');
  PalmDebugLine(stars);
  PalmDebugLine(std::string(13, ' ') + "** Record " + std::to_string(number) + " Info **");
  PalmDebugLine(stars);
  DumpValue("Record ID: ", fields.recordId);
  DumpValue("Status Field: ", fields.status);
  DumpValue("Position: ", fields.position);
  DumpValue("Start Time: ", event.start);
  DumpValue("End Time: ", event.end);
  DumpValue("This is Zero: ", fields.descriptionZero);
  PalmDebugLine("Description: " + event.description);
  DumpValue("Duration: ", fields.duration);
  DumpValue("This is Zero: ", fields.noteZero);
  PalmDebugLine("Note: " + fields.note);
  DumpValue("Untimed: ", fields.untimed);
  DumpValue("Private: ", fields.isPrivate);
  DumpValue("Category: ", fields.category);
  DumpValue("Alarm Set: ", fields.alarmSet);
  DumpValue("Alarm Advance: ", fields.alarmAdvance);
  DumpValue("Advance Type: ", fields.advanceType);
}

// The repeat data's lines, read as its bytes come: after the leading value,
// a tag byte and the repeat flag; when the flag is set, four bytes whose
// last two are the object length, and in the named form the class name.
// The last record's tail is not described.
void DumpRepeat(PalmReader reader, bool lastRecord) {
  try {
    reader.Short();
    reader.Byte();
    const auto flag = static_cast<std::int8_t>(reader.Byte());
    DumpValue("Repeat Event: ", flag);
    if (flag == 0 || lastRecord) return;
    reader.Short();
    auto length = static_cast<std::int16_t>(reader.Short());
    DumpValue(" -CObject Length: ", length);
    if (length != -1 && flag != -1) return;
    if (length == -1) {
      reader.Short();
      length = static_cast<std::int16_t>(reader.Short());
      DumpValue(" -CObject Length#2 : ", length);
    }
    PalmDebugLine(" -CObject Name: " + reader.Chars(static_cast<std::uint16_t>(length)));
  } catch (const PalmFormatError&) {
    // The parse itself reports a file that ends here.
  }
}

void WriteNewRecord(PalmWriter& writer, const DatebookEvent& event) {
  writer.Long(1).Long(0);                                  // record id
  writer.Long(1).Long(1);                                  // status
  writer.Long(1).Long(0x7FFFFFFF);                         // position
  writer.Long(3).Long(static_cast<std::int32_t>(event.start));
  writer.Long(1).Long(static_cast<std::int32_t>(event.end));
  writer.Long(5).Long(0).ArchiveString(event.description);
  writer.Long(1).Long(0);                                  // duration
  writer.Long(5).Long(0).ArchiveString("");                // note
  writer.Long(6).Long(0);                                  // untimed
  writer.Long(6).Long(0);                                  // private
  writer.Long(1).Long(0);                                  // category: Unfiled
  writer.Long(6).Long(0);                                  // alarm set
  writer.Long(1).Long(-1);                                 // alarm advance
  writer.Long(1).Long(0);                                  // advance type
  writer.Long(8).Long(0);                                  // no repeat
}

}  // namespace

ParsedDatebook ParseDatebook(std::span<const std::uint8_t> bytes) {
  PalmReader reader(bytes);
  ParsedDatebook parsed;
  parsed.header = ReadPalmFileHeader(reader, HeaderStrings::Archive);
  const int count = parsed.header.entryCount / kDatebookFieldsPerRecord;
  const bool dumping = PalmDebugEnabled();
  if (dumping) DumpHeader(parsed.header, count);
  RepeatDataReader repeats;
  for (int i = 0; i < count && !reader.AtEnd(); ++i) {
    DatebookRecord record;
    record.begin = reader.offset();
    const DatebookFields fields = ReadFields(reader, record.event);
    reader.Long();  // repeat tag
    const bool last = i == count - 1;
    if (dumping) {
      DumpRecord(i + 1, fields, record.event);
      DumpRepeat(reader, last);
    }
    if (last) {
      ReadLastRepeat(reader, repeats);
    } else {
      repeats.Read(reader);
    }
    record.end = reader.offset();
    parsed.records.push_back(std::move(record));
  }
  parsed.recordsEnd = reader.offset();
  return parsed;
}

std::vector<std::uint8_t> AppendDatebookEvents(std::span<const std::uint8_t> bytes, const ParsedDatebook& parsed,
                                               const std::vector<DatebookEvent>& newEvents) {
  PalmWriter writer;
  const auto recordCount = static_cast<std::int32_t>(parsed.records.size() + newEvents.size());
  writer.Bytes(bytes.first(parsed.header.entryCountOffset));
  writer.Long(recordCount * kDatebookFieldsPerRecord);
  writer.Bytes(bytes.subspan(parsed.header.recordsOffset, parsed.recordsEnd - parsed.header.recordsOffset));
  for (const DatebookEvent& event : newEvents) WriteNewRecord(writer, event);
  return writer.bytes();
}

std::optional<std::vector<DatebookEvent>> ScanPalmDatebook(const std::string& path, Time windowStart,
                                                           Time windowEnd, Ui& ui) {
  const ReadResult read = ReadWholeFile(path);
  if (read.error) {
    ui.Message(ReadFailureMessage(*read.error));
    return std::nullopt;
  }
  try {
    const ParsedDatebook parsed = ParseDatebook(read.bytes);
    std::vector<DatebookEvent> inWindow;
    for (const DatebookRecord& record : parsed.records) {
      if (record.event.start > windowStart && record.event.end < windowEnd) inWindow.push_back(record.event);
    }
    return inWindow;
  } catch (const DatebookRepeatError& error) {
    PalmDebugLine(error.what());
    ui.Message(kDatebookRepeatReadFailed);
  } catch (const PalmFormatError& error) {
    PalmDebugLine(error.what());
    ui.Message(DamagedPalmFileMessage(path));
  }
  return std::nullopt;
}

bool RewritePalmDatebook(const std::string& path, const std::vector<DatebookEvent>& newEvents, Ui& ui) {
  const ReadResult read = ReadWholeFile(path);
  if (read.error) {
    ui.Message(kDatebookNotOpened);
    return false;
  }
  std::vector<std::uint8_t> rewritten;
  try {
    rewritten = AppendDatebookEvents(read.bytes, ParseDatebook(read.bytes), newEvents);
  } catch (const DatebookRepeatError& error) {
    PalmDebugLine(error.what());
    ui.Message(kDatebookRepeatWriteFailed);
    return false;
  } catch (const PalmFormatError& error) {
    PalmDebugLine(error.what());
    ui.Message(DamagedPalmFileMessage(path));
    return false;
  }
  const std::string temporary = FolderOf(path) + "VELMdatebook.dat";
  if (auto error = ReplaceKeepingBackup(path, "VELMdatebook.dat", "datebookBU.dat", rewritten)) {
    ui.Message(error->path == temporary ? kDatebookCopyNotOpened : WriteFailureMessage(*error));
    return false;
  }
  return true;
}

}  // namespace velm::palm
