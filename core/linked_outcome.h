#pragma once

#include <cstdint>
#include <optional>

class CActionStore;
class CVELMBlock;
class CWeekPage;
struct CRoleOutcome;
struct Plan;

// A VELM block of a week and the role outcome that stands for it. Whichever
// side the user edits, the edit is copied to the other: the Create screen
// edits the block, the Roles screens the outcome. Actions pair by their
// position in the block and in the outcome.
class LinkedOutcome {
 public:
  enum class Edited { Block, Outcome };

  LinkedOutcome(CVELMBlock& block, CRoleOutcome& outcome, CActionStore& actions)
      : block_(block), outcome_(outcome), actions_(actions) {}

  // A new untitled role on the week whose one outcome stands for the block.
  static CRoleOutcome& AddRoleFor(CWeekPage& week, std::int32_t blockId);
  // The week's outcome carrying the block's id, if any.
  static std::optional<LinkedOutcome> OfBlock(const CWeekPage& week, CVELMBlock& block, CActionStore& actions);
  // The block of a linked outcome, while the block list has it.
  static std::optional<LinkedOutcome> OfOutcome(CRoleOutcome& outcome, Plan& plan);

  // The outcome text and the nick name.
  void CopyTexts(Edited side);
  void CopyPurpose(Edited side);
  // The block's accomplished flag and the outcome's done flag.
  void CopyDone(Edited side);
  // The side not edited gets a new action too.
  void AddAction(Edited side);
  void RemoveActionAt(Edited side, int position);
  // The text and done flag of the action at the position.
  void CopyAction(Edited side, int position);
  // The number chosen on the edited side for the action at the position.
  void ApplyActionNumber(Edited side, int position, int commandId);

 private:
  CVELMBlock& block_;
  CRoleOutcome& outcome_;
  CActionStore& actions_;
};
