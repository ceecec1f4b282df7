#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/palette_colors.h"
#include "core/planner_dialogs.h"
#include "core/planner_page.h"
#include "core/popup_menu.h"
#include "palm/memo_texts.h"
#include "palm/palm_commands.h"
#include "planners/capture_lists.h"

struct Plan;

// The columns a Create grid may have; each grid lists its own in order.
enum class PlanColumn { Edge, Done, P, Leverage, ByWhen, Duration, Number, Action, Outcome, Purpose };

// What the Create grids (the daily and weekly Master Plan) show and do over
// a day plan or a week page: a section per block of the page's index and an
// empty one for a new block; in a section the block's row, a row per action
// and an empty row for a new action. The weekly grid keeps a role outcome
// linked to each block in step through the hooks below.
class MasterPlan {
 public:
  // The context menu's commands.
  enum Command {
    kScheduleItem = 2300,
    kMoveUncompleted = 2806,
    kMoveBlock = 2002,
    kDeleteBlock = 2003,
    kDeleteAction = 2004,
    kExportBlock = 4302,
    kIndicators = 3507,
    kNickNames = kNickNamesCommand,
    kFirstOutcome = 4313,
    kMoreOutcomes = 4335,
    kOutcomeList = 4334,
    kFirstPurpose = 3601,
    kMorePurposes = 3623,
    kPurposeList = 3622,
    kPalmUnfiled = velm::palm::kUnfiledCommand,
  };
  static constexpr int kListedOutcomes = 10;
  static constexpr int kListedPurposes = 20;
  static constexpr std::size_t kMenuTextLength = 40;

  struct Display {
    bool showNickNames = false;
    bool indicators = true;
  };
  struct Totals {
    velm::TimeSpan estimated = 0;
    velm::TimeSpan must = 0;
  };
  // A click on a row its record is missing from: string 4 or 5.
  enum class Refusal { None = 0, NeedsOutcome = 4, NeedsAction = 5 };
  enum class Change { None, Cell, All };

  MasterPlan(Plan& plan, CPlannerPage& page) : plan_(plan), page_(page) {}
  virtual ~MasterPlan() = default;

  int SectionCount(bool printing) const;
  int ItemCount(int s, PlanColumn column, bool printing) const;
  CVELMBlock* Block(int s) const;
  // The action of row i (i >= 1); null on the block row and the empty row.
  CAction* Action(int s, int i) const;

  std::optional<std::string> Text(int s, PlanColumn column, int i, const Display& display, bool forEdit) const;
  bool Check(int s, PlanColumn column, int i) const;
  bool Enabled(int s, PlanColumn column, int i) const;
  ColorRef Color(int s, PlanColumn column, int i) const;

  Refusal RowRefusal(int s, int i) const;
  Change EndEdit(int s, PlanColumn column, int i, const std::string& text, const Display& display);
  // M or P; true when a done or accomplished flag became set.
  bool Toggle(int s, PlanColumn column, int i);
  bool EditDuration(int s, int i, velm::DurationDialog& dialog);
  bool EditByWhen(int s, int i, velm::ByWhenDialog& dialog);
  int TrackNumberMenu(int s, int i, velm::PopupMenuTracker& menus, velm::MenuPoint at);
  void ApplyNumber(int s, int i, int commandId);

  // The estimated and must time of the actions shown, and of a block's own
  // actions by their default durations (its section's footer).
  Totals PageTotals() const;
  Totals BlockTotals(int s) const;
  // "Total Est. Time: 1h30m", "Total Must Time: 45m", and both on one line.
  static std::string EstimatedText(const Totals& totals);
  static std::string MustText(const Totals& totals);
  static std::string TotalsText(const Totals& totals);

  // The menu of a right click on row i of section s in a column; the empty
  // section's menu offers what a new block would take. Palm categories are
  // the memo pad's, empty without a Palm user.
  velm::PopupMenu ContextMenu(int s, PlanColumn column, int i, const Display& display, bool palmUser,
                              const std::vector<std::string>& palmCategories) const;
  // Command 2002; false when the dialog is cancelled or there is no block.
  bool MoveBlock(int s, velm::MoveBlockDialog& dialog, velm::ProjectBlockTarget& projects);
  void DeleteBlock(int s);
  void DeleteAction(int s, int i);
  // An outcome from the list (nick name renewed), a purpose.
  void SetOutcome(int s, const std::string& text);
  void SetPurpose(int s, const std::string& text);
  // The page's blocks as the memo sent to the Palm memo pad lists them.
  std::vector<std::optional<velm::palm::MemoBlock>> MemoBlocks() const;

 protected:
  Plan& plan() const { return plan_; }
  CPlannerPage& page() const { return page_; }
  // "(S) " or "(C) " marks shown before linked items while indicators are on.
  virtual bool IsLinked(int /*s*/, int /*j*/) const { return false; }
  virtual const char* LinkMark() const { return "(S) "; }
  // Hooks for records kept in step with the blocks.
  virtual void BlockAdded(CVELMBlock&) {}
  virtual void BlockRemoving(CVELMBlock&) {}
  // The outcome text and nick name; the purpose.
  virtual void BlockOutcomeChanged(CVELMBlock&) {}
  virtual void BlockPurposeChanged(CVELMBlock&) {}
  virtual void BlockDoneChanged(CVELMBlock&) {}
  virtual void ActionAdded(CVELMBlock&) {}
  virtual void ActionRemoved(CVELMBlock&, int /*position*/) {}
  virtual void ActionChanged(CVELMBlock&, int /*position*/) {}
  virtual void ActionNumberApplied(CVELMBlock&, int /*position*/, int /*commandId*/) {}
  // The first entries of the menu, before "&Move VELM Block...".
  virtual void AddLeadingEntries(std::vector<velm::MenuItem>& /*items*/, int /*i*/) const {}

 private:
  CVELMBlock* AddBlock();
  // The block of the section, made when the section is the empty one; the
  // commands that need a block call it, so a dismissed menu makes nothing.
  CVELMBlock& EnsureBlock(int s);

  Plan& plan_;
  CPlannerPage& page_;
};
