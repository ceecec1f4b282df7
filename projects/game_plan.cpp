/*
 * Holds a week's game plan as sections that own their lines, and writes it to and reads it from an
 * archive. Access by index is range checked, so a bad index yields null, an empty string or no
 * removal. Saving and loading walk the same tree, from plan to section to line, and the fields
 * must keep the same order on both sides. Loading adds sections and lines to those already
 * present, so it needs a freshly made plan.
 */
#include "projects/game_plan.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kMinStringBytes = 1;
constexpr std::size_t kMinSectionBytes = 2 * kMinStringBytes + 4;
// Thirteen strings and the values of a line before its day values, then
// fourteen day values.
constexpr std::size_t kMinLineBytes = 7 * kMinStringBytes + 3 * 4 + 14 * kMinStringBytes;

// The size is cast to int so that both sides compare as signed; against an unsigned size, -1 would
// turn into a huge number.
template <class T>
bool InRange(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size());
}

// Month names as the planner prints them, whatever the locale.
constexpr const char* kMonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

CGamePlanLine* CGamePlanSection::GetLine(int i) { return InRange(lines_, i) ? lines_[i].get() : nullptr; }
const CGamePlanLine* CGamePlanSection::GetLine(int i) const { return InRange(lines_, i) ? lines_[i].get() : nullptr; }

CGamePlanLine* CGamePlanSection::AddLine() {
  lines_.push_back(std::make_unique<CGamePlanLine>());
  return lines_.back().get();
}

// Lines after i move down by one, so an index taken before the call no longer fits them.
void CGamePlanSection::RemoveLine(int i) {
  if (InRange(lines_, i)) lines_.erase(lines_.begin() + i);
}

void CGamePlanSection::SetFullWeek(bool on) {
  fullWeek = on;
  for (const auto& line : lines_) line->SetFullWeek(on);
}

void CGamePlanSection::Save(velm::ArchiveWriter& archive) const {
  archive.WriteString(name);
  archive.WriteString(notes);
  archive.WriteCount(lines_.size());
  for (const auto& line : lines_) line->Save(archive);
  archive.WriteBool(fullWeek);
}

void CGamePlanSection::Load(velm::ArchiveReader& archive, int version) {
  name = archive.ReadString();
  notes = archive.ReadString();
  const std::size_t count = archive.ReadCount(kMinLineBytes);
  for (std::size_t i = 0; i < count; ++i) AddLine()->Load(archive, version);
  // Archives of version 160 and below have no flag here, so fullWeek then keeps its value, which
  // is true in a new section.
  if (version > 160) fullWeek = archive.ReadBool();
}

std::string CGamePlan::GetDayText(int day) const {
  return day >= 0 && day < kDays ? dayTexts_[day] : std::string();
}

void CGamePlan::SetDayText(int day, const std::string& text) {
  if (day >= 0 && day < kDays) dayTexts_[day] = text;
}

std::string CGamePlan::GetMust(int i) const { return InRange(mustLines_, i) ? mustLines_[i] : std::string(); }

void CGamePlan::SetMust(int i, const std::string& text) {
  if (!text.empty()) {
    if (InRange(mustLines_, i)) {
      mustLines_[i] = text;
    } else {
      mustLines_.push_back(text);
    }
  } else if (InRange(mustLines_, i)) {
    mustLines_.erase(mustLines_.begin() + i);
  }
}

std::string CGamePlan::FormatWeekEnd() const {
  const velm::LocalTime end = velm::ToLocal(velm::AddDays(weekDate, 6));
  char text[16];
  // Month 3 gives (3 + 11) % 12 = 2, Mar, and month 12 gives 11, Dec. Nine characters and the
  // terminator fit the 16 bytes.
  std::snprintf(text, sizeof text, "%s %02d %02d", kMonthAbbreviations[(end.month + 11) % 12], end.day,
                end.year % 100);
  return text;
}

CGamePlanSection* CGamePlan::GetSection(int i) { return InRange(sections_, i) ? sections_[i].get() : nullptr; }
const CGamePlanSection* CGamePlan::GetSection(int i) const {
  return InRange(sections_, i) ? sections_[i].get() : nullptr;
}

CGamePlanSection* CGamePlan::AddSection() {
  sections_.push_back(std::make_unique<CGamePlanSection>());
  return sections_.back().get();
}

void CGamePlan::RemoveSection(int i) {
  if (InRange(sections_, i)) sections_.erase(sections_.begin() + i);
}

void CGamePlan::AppendCopyOf(const CGamePlanSection& source, bool withNotes) {
  // The source may be a section of this same plan: growing the list moves only the owning
  // pointers, so the reference to the source stays valid.
  CGamePlanSection& copy = *AddSection();
  copy.name = source.name;
  if (withNotes) copy.notes = source.notes;
  for (int i = 0; i < source.GetLineCount(); ++i) {
    const CGamePlanLine& from = *source.GetLine(i);
    CGamePlanLine& line = *copy.AddLine();
    line.text = from.text;
    if (withNotes) line.notes = from.notes;
    line.CopyGoalsOf(from);
  }
}

void CGamePlan::SetFullWeek(bool on) {
  fullWeek = on;
  for (const auto& section : sections_) section->SetFullWeek(on);
}

void CGamePlan::Save(velm::ArchiveWriter& archive) const {
  archive.WriteString(description);
  archive.WriteTime(weekDate);
  for (const std::string& text : dayTexts_) archive.WriteString(text);
  archive.WriteCount(mustLines_.size());
  for (const std::string& line : mustLines_) archive.WriteString(line);
  archive.WriteCount(sections_.size());
  for (const auto& section : sections_) section->Save(archive);
  archive.WriteBool(fullWeek);
}

// Field by field this must match what Load reads: the seven day texts are still written, as empty
// strings, and the two zero counts stand for the must lines and the sections.
void CGamePlan::SaveEmpty(velm::ArchiveWriter& archive) const {
  archive.WriteString("");
  archive.WriteTime(weekDate);
  for (int day = 0; day < kDays; ++day) archive.WriteString("");
  archive.WriteCount(0);
  archive.WriteCount(0);
  archive.WriteBool(fullWeek);
}

void CGamePlan::Load(velm::ArchiveReader& archive, int version) {
  description = archive.ReadString();
  weekDate = archive.ReadTime();
  for (std::string& text : dayTexts_) text = archive.ReadString();
  const std::size_t mustCount = archive.ReadCount(kMinStringBytes);
  for (std::size_t i = 0; i < mustCount; ++i) {
    std::string line = archive.ReadString();
    // An empty line is no line.
    if (line.empty()) archive.NoteChanged();
    // An empty line adds nothing and leaves the list shorter than i, so later texts are appended:
    // A, empty, B loads as A, B.
    SetMust(static_cast<int>(i), line);
  }
  const std::size_t sectionCount = archive.ReadCount(kMinSectionBytes);
  for (std::size_t i = 0; i < sectionCount; ++i) AddSection()->Load(archive, version);
  if (version > 160) fullWeek = archive.ReadBool();
}
