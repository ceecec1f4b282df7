/*
 * Keeps a time assessment's desires, zone activities and calculator reports, and reads and writes
 * them in the plan's archive. Every list is stored alike: a count, the records, then the counter
 * that hands out ids. Callers address records by position, and a position out of range gives null
 * or does nothing. The archive holds no field names, so each Load must read in exactly the order
 * its Save writes.
 */
#include "opportunity/assessment.h"

#include <algorithm>

#include "core/file_header.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;
using velm::ReadText;

namespace {

constexpr int kFirstVersionWithAssessments = 144;
// The least a stored desire takes, in the order Save writes it: id 4, empty name 1, hours 8,
// checked 4, so 17 bytes. LoadRecords passes such a minimum to ReadCount.
constexpr std::size_t kMinDesireBytes = 4 + 1 + 8 + 4;
constexpr std::size_t kMinZoneItemBytes = 4 + 1 + 8 + 4 + 4 + 1 + 4 + 4;
constexpr std::size_t kMinReportBytes = 4 + 1 + 4 * 8;
// Name, id and six pairs of count and counter.
constexpr std::size_t kMinAssessmentBytes = 1 + 4 + 6 * 8;

template <typename List>
auto* At(const List& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

template <typename List>
void EraseAt(List& list, int i) {
  // At serves as the range check, so a bad position erases nothing. Erasing destroys the record,
  // ends the use of pointers to it and moves later records down one position.
  if (At(list, i)) list.erase(list.begin() + i);
}

template <typename List>
void SaveRecords(ArchiveWriter& archive, const List& list, std::int32_t nextId) {
  archive.WriteCount(list.size());
  for (const auto& record : list) record->Save(archive);
  archive.WriteInt(nextId);
}

template <typename T>
void LoadRecords(ArchiveReader& archive, int version, std::size_t minBytes, std::vector<std::unique_ptr<T>>& list,
                 std::int32_t& nextId) {
  // Records are appended to whatever the list holds, so a load is meant for an empty list.
  const std::size_t count = archive.ReadCount(minBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto record = std::make_unique<T>();
    record->Load(archive, version);
    list.push_back(std::move(record));
  }
  // The counter is stored rather than worked out from the highest id, so the id of a deleted last
  // record is not given out again after a reload.
  nextId = archive.ReadInt();
}

}  // namespace

void CDesire::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(name);
  archive.WriteDouble(hours);
  archive.WriteBool(checked);
}

void CDesire::Load(ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  name = ReadText(archive, version);
  hours = archive.ReadDouble();
  checked = archive.ReadBool();
}

void CZoneItem::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(activity);
  archive.WriteDouble(hours);
  archive.WriteInt(enjoyment);
  archive.WriteInt(value);
  archive.WriteString(beliefs);
  archive.WriteInt(zone);
  archive.WriteBool(net);
}

void CZoneItem::Load(ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  activity = ReadText(archive, version);
  hours = archive.ReadDouble();
  enjoyment = archive.ReadInt();
  value = archive.ReadInt();
  beliefs = ReadText(archive, version);
  zone = archive.ReadInt();
  net = archive.ReadBool();
}

void CMoreTimeReport::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(activity);
  archive.WriteDouble(hours);
  archive.WriteDouble(perYear);
  archive.WriteDouble(perMonth);
  archive.WriteDouble(perWeek);
}

void CMoreTimeReport::Load(ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  activity = ReadText(archive, version);
  hours = archive.ReadDouble();
  perYear = archive.ReadDouble();
  perMonth = archive.ReadDouble();
  perWeek = archive.ReadDouble();
}

CDesire* CAssessment::GetDesire(int i, bool checkedOnly) const {
  if (!checkedOnly) return At(desires_.records, i);
  if (i < 0 || i >= GetDesireCount()) return nullptr;
  for (const auto& desire : desires_.records) {
    // The position counts down on checked desires only, as the second test runs only when the
    // first holds. With flags no, yes, yes and i = 1, the second desire lowers i to 0 and the
    // third is returned. If too few are checked, the loop ends and the result is null.
    if (desire->checked && i-- == 0) return desire.get();
  }
  return nullptr;
}

CDesire* CAssessment::NewDesire() {
  auto desire = std::make_unique<CDesire>();
  desire->id = desires_.nextId++;
  // The list owns the record through a pointer, so the returned address stays valid while the list
  // grows, until the record is deleted.
  return desires_.records.emplace_back(std::move(desire)).get();
}

void CAssessment::DeleteDesire(int i) { EraseAt(desires_.records, i); }

double CAssessment::CheckedDesireHours(const CDesire* except) const {
  double total = 0;
  for (const auto& desire : desires_.records) {
    // The exception is matched by address, so another desire with the same name or hours still
    // counts.
    if (desire->checked && desire.get() != except) total += desire->hours;
  }
  return total;
}

int CAssessment::GetZoneItemCount(int zone) const {
  return IsZone(zone) ? static_cast<int>(zones_[static_cast<std::size_t>(zone)].records.size()) : 0;
}

CZoneItem* CAssessment::GetZoneItem(int i, int zone) const {
  return IsZone(zone) ? At(zones_[static_cast<std::size_t>(zone)].records, i) : nullptr;
}

std::string CAssessment::GetZoneItemActivity(int i, int zone) const {
  const CZoneItem* item = GetZoneItem(i, zone);
  return item ? item->activity : std::string();
}

CZoneItem* CAssessment::NewZoneItem(int zone) {
  if (!IsZone(zone)) return nullptr;
  auto& records = zones_[static_cast<std::size_t>(zone)];
  auto item = std::make_unique<CZoneItem>();
  item->id = records.nextId++;
  // The item carries its zone number as well as standing in that zone's list, and both are stored.
  item->zone = zone;
  return records.records.emplace_back(std::move(item)).get();
}

void CAssessment::DeleteZoneItem(int i, int zone) {
  if (IsZone(zone)) EraseAt(zones_[static_cast<std::size_t>(zone)].records, i);
}

double CAssessment::AvailableHours() const {
  double used = 0;
  // The order the screen adds them in, so the figure matches to the last digit.
  for (const int zone : {kFrustrated, kMad, kEscape, kFulfillment}) {
    for (const auto& item : zones_[static_cast<std::size_t>(zone)].records) {
      // With 40 and 56 hours booked and 5 more marked net, 96 are used and 72 of the 168 remain.
      if (!item->net) used += item->hours;
    }
  }
  return kHoursPerWeek - used;
}

CMoreTimeReport* CAssessment::GetReport(int i) const { return At(reports_.records, i); }

CMoreTimeReport* CAssessment::NewReport() {
  auto report = std::make_unique<CMoreTimeReport>();
  report->id = reports_.nextId++;
  return reports_.records.emplace_back(std::move(report)).get();
}

void CAssessment::DeleteReport(int i) { EraseAt(reports_.records, i); }

void CAssessment::Save(ArchiveWriter& archive) const {
  archive.WriteString(name);
  archive.WriteInt(id);
  SaveRecords(archive, desires_.records, desires_.nextId);
  SaveRecords(archive, reports_.records, reports_.nextId);
  // The zones go out by number, from kEscape to kFulfillment, and Load fills them in the same
  // order. No zone number precedes a list, so changing the order would swap their contents.
  for (const auto& zone : zones_) SaveRecords(archive, zone.records, zone.nextId);
}

void CAssessment::Load(ArchiveReader& archive, int version) {
  // The assessment's own name was never rich text.
  name = archive.ReadString();
  id = archive.ReadInt();
  LoadRecords(archive, version, kMinDesireBytes, desires_.records, desires_.nextId);
  LoadRecords(archive, version, kMinReportBytes, reports_.records, reports_.nextId);
  for (auto& zone : zones_) LoadRecords(archive, version, kMinZoneItemBytes, zone.records, zone.nextId);
}

void CAssessmentList::Load(ArchiveReader& archive, int version) {
  // Returning before the first read leaves the archive where it stands, ready for whatever follows
  // in an older plan.
  if (version < kFirstVersionWithAssessments) return;
  // This is the base class's LoadRecords; the member name hides the function template above.
  LoadRecords(archive, version, kMinAssessmentBytes);
}
