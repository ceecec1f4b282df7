#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/dates.h"
#include "projects/game_plan_line.h"

// One outcome of a week's game plan with a line per action.
class CGamePlanSection {
 public:
  std::string name;
  std::string notes;
  // Copied into new lines.
  bool fullWeek = true;

  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  CGamePlanLine* GetLine(int i);
  const CGamePlanLine* GetLine(int i) const;
  CGamePlanLine* AddLine();
  void RemoveLine(int i);
  // The section and every line of it show the work week or the full week.
  void SetFullWeek(bool on);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  std::vector<std::unique_ptr<CGamePlanLine>> lines_;
};

// One week of a project: its description, day texts, the "To meet my
// goal(s) this week I must..." lines and the sections.
class CGamePlan {
 public:
  static constexpr int kDays = 7;

  explicit CGamePlan(velm::Time weekDate = 0) : weekDate(weekDate) {}

  std::string description;
  // The Monday that begins the week.
  velm::Time weekDate;
  // The "Show Full Week for All Sections" setting, copied into new sections.
  bool fullWeek = true;

  // Monday (0) to Sunday (6); an empty text outside the week.
  std::string GetDayText(int day) const;
  void SetDayText(int day, const std::string& text);

  int GetMustCount() const { return static_cast<int>(mustLines_.size()); }
  std::string GetMust(int i) const;
  // A text replaces line i or, past the end, is appended; an empty text
  // removes line i, so the list never holds an empty line.
  void SetMust(int i, const std::string& text);

  // The week's last day, "Mar 08 99".
  std::string FormatWeekEnd() const;

  int GetSectionCount() const { return static_cast<int>(sections_.size()); }
  CGamePlanSection* GetSection(int i);
  const CGamePlanSection* GetSection(int i) const;
  CGamePlanSection* AddSection();
  void RemoveSection(int i);
  // Appends a section named as the source, with its lines' texts and goals
  // (with notes, its and their notes too); the rest starts afresh, so the
  // copy's totals wait for its next edit.
  void AppendCopyOf(const CGamePlanSection& source, bool withNotes);
  // The whole week, every section and line, shows the work or the full week.
  void SetFullWeek(bool on);

  void Save(velm::ArchiveWriter& archive) const;
  // The layout with no contents but the week date and the full-week flag.
  void SaveEmpty(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  std::vector<std::unique_ptr<CGamePlanSection>> sections_;
  std::vector<std::string> mustLines_;
  std::array<std::string, kDays> dayTexts_;
};
