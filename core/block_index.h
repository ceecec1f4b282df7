#pragma once

#include <cstdint>
#include <vector>

#include "platform/archive.h"
#include "platform/dates.h"

class CAction;
class CActionStore;
class CBlockList;
class CSchedule;
class CVELMBlock;

namespace velm {

// The block id behind an entry of a day's or week's block order: a negative
// entry is a block scheduled there. A damaged entry names no block (0).
inline std::int32_t BlockIdOfEntry(std::int32_t entry) {
  if (entry >= 0) return entry;
  return entry == INT32_MIN ? 0 : -entry;
}

}  // namespace velm

// What a day or a week shows of its block order: its own blocks with all
// their actions, and a block scheduled onto it (a negative entry) only while
// that block is committed there, with only its committed actions.
class CBlockIndex {
 public:
  enum class Mode { Day = 1, Week = 2 };

  void Build(CBlockList& blocks, CActionStore& actions, const velm::IdList& order, velm::Time date, Mode mode);
  // Whether the block of an order entry, or one of its actions, with this
  // schedule shows on the day or week: a page's own always, one scheduled
  // there while committed there.
  static bool IsShown(std::int32_t entry, const CSchedule& schedule, velm::Time date, Mode mode);
  void Clear() { nodes_.clear(); }

  int GetCount() const { return static_cast<int>(nodes_.size()); }
  CVELMBlock* GetBlock(int i) const;
  // Position of the node's entry in the order list the index was built from.
  int GetSourcePos(int i) const;
  int GetActionCount(int i) const;
  // Position of the action in its block's action list.
  int GetActionPos(int i, int j) const;
  CAction* GetAction(int i, int j) const;

 private:
  struct Leaf {
    CAction* action;
    int actionPos;
  };
  struct Node {
    CVELMBlock* block;
    int sourcePos;
    std::vector<Leaf> leaves;
  };

  const Node* NodeAt(int i) const;
  const Leaf* LeafAt(int i, int j) const;

  std::vector<Node> nodes_;
};
