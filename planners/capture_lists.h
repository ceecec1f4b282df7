#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/palette_colors.h"
#include "core/palm_capture_source.h"
#include "core/planner_page.h"
#include "core/popup_menu.h"

class CAction;
class CVELMBlock;
struct Plan;

// One of the two lists a capture screen edits in place on a day plan or a
// week page: the captured items, or the communication list, whose
// follow-ups come first, light blue and read-only there.
class PageItemList {
 public:
  enum class Kind { Captures, Communications };

  PageItemList(Plan& plan, CPlannerPage& page, Kind kind) : plan_(plan), page_(page), kind_(kind) {}

  int Count() const;
  std::optional<std::string> Text(int i) const;
  bool IsFollowUp(int i) const;
  ColorRef Color(int i) const;

  // Each answers whether the list changed; follow-ups stay as they are.
  bool Add(const std::string& text);
  bool Remove(int i);
  bool Change(int i, const std::string& text);
  // One new item per text, after the others (a Palm memo import).
  void AddAll(const std::vector<std::string>& texts);

  // The list's pop-up: the capture menu, without the move in the
  // communication list. The chosen command, 0 for none.
  int TrackMenu(velm::PopupMenuTracker& menus, velm::MenuPoint at, bool showNickNames,
                velm::PalmCaptureSource* palm) const;
  // A command of the pop-up other than the Palm imports, for the selected rows.
  void ApplyRowCommand(const std::vector<int>& rows, int commandId);

 private:
  bool IsCaptures() const { return kind_ == Kind::Captures; }
  // Null for an entry whose action is missing.
  CAction* Item(int i) const;

  Plan& plan_;
  CPlannerPage& page_;
  Kind kind_;
};

// The blocks scheduled onto the page that still have open, uncommitted work
// there, one section each: the block's outcome, then those actions.
class ScheduledOutline {
 public:
  ScheduledOutline(Plan& plan, CPlannerPage& page) : plan_(plan), page_(page) {}

  int SectionCount() const;
  int ItemCount(int s) const;
  std::optional<std::string> Text(int s, int i) const;
  // Pale yellow for the block row, light blue for its actions.
  static ColorRef Color(int i);
  // True when the user left the Velm Block Scheduler with OK.
  bool RunScheduler(int s, velm::BlockSchedulerDialog& dialog);

 private:
  Plan& plan_;
  CPlannerPage& page_;
};

// "Velm Block Outcomes": the blocks of the page's index not yet
// accomplished, in index order, by outcome or nick name.
std::vector<const CVELMBlock*> OpenIndexBlocks(const CPlannerPage& page);
std::string ShownOutcome(const CVELMBlock& block, bool showNickNames);

// Command 3013, which switches every outcome pane between full texts and nick names.
inline constexpr int kNickNamesCommand = 3013;
velm::MenuItem NickNamesMenuItem(bool showNickNames);
