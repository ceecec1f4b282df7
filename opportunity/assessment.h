#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/named_records.h"
#include "platform/archive.h"

// Zone numbers of the Windows of Opportunity screens.
enum Zone : int { kEscape = 0, kMad = 1, kFrustrated = 2, kFulfillment = 3 };
inline constexpr int kZoneCount = 4;
inline constexpr double kHoursPerWeek = 168.0;

// What the user would do with more time (step 1).
struct CDesire {
  std::int32_t id = -1;
  std::string name;
  double hours = 0;
  bool checked = false;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// An activity of one time zone.
struct CZoneItem {
  std::int32_t id = -1;
  std::string activity;
  double hours = 0;
  std::int32_t enjoyment = 0;
  std::int32_t value = 0;
  std::string beliefs;
  std::int32_t zone = 0;
  // "No Extra Time": done alongside another activity, so its hours do not
  // add to the week.
  bool net = false;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// A result the More Time Calculator saved.
struct CMoreTimeReport {
  std::int32_t id = -1;
  std::string activity;
  double hours = 0;
  double perYear = 0;
  double perMonth = 0;
  double perWeek = 0;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// A named time assessment: desires, the activities of the four zones and the
// calculator's reports, each list with its own id counter.
class CAssessment {
 public:
  std::string name;
  std::int32_t id = -1;

  int GetDesireCount() const { return static_cast<int>(desires_.records.size()); }
  // With `checkedOnly` the i-th checked desire in list order.
  CDesire* GetDesire(int i, bool checkedOnly) const;
  CDesire* NewDesire();
  void DeleteDesire(int i);
  // The hours of the checked desires, leaving out `except` when given.
  double CheckedDesireHours(const CDesire* except = nullptr) const;

  int GetZoneItemCount(int zone) const;
  CZoneItem* GetZoneItem(int i, int zone) const;
  std::string GetZoneItemActivity(int i, int zone) const;
  CZoneItem* NewZoneItem(int zone);
  void DeleteZoneItem(int i, int zone);
  // 168 less the hours of every activity that is not NET; below 0 when the
  // week is overbooked.
  double AvailableHours() const;

  int GetReportCount() const { return static_cast<int>(reports_.records.size()); }
  CMoreTimeReport* GetReport(int i) const;
  CMoreTimeReport* NewReport();
  void DeleteReport(int i);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  template <typename T>
  struct Records {
    std::vector<std::unique_ptr<T>> records;
    std::int32_t nextId = 0;
  };
  static bool IsZone(int zone) { return zone >= 0 && zone < kZoneCount; }

  Records<CDesire> desires_;
  Records<CMoreTimeReport> reports_;
  std::array<Records<CZoneItem>, kZoneCount> zones_;
};

// The plan's time assessments in creation order.
class CAssessmentList : public velm::NamedRecords<CAssessment> {
 public:
  void Save(velm::ArchiveWriter& archive) const { SaveRecords(archive); }
  // Plans before 144 hold no assessments.
  void Load(velm::ArchiveReader& archive, int version);
};
