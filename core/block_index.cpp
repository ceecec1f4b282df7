/*
 * Builds a two-level view, blocks and their actions, of what a day or week shows from its order
 * list. Build resolves and filters the entries once; the getters then answer by shown position and
 * return null, -1 or 0 when out of range. The nodes hold plain pointers into the stores, so the
 * index must be rebuilt or cleared before those records go away.
 */
#include "core/block_index.h"

#include "core/action.h"
#include "core/action_store.h"
#include "core/block_list.h"

using velm::Time;

bool CBlockIndex::IsShown(std::int32_t entry, const CSchedule& schedule, Time date, Mode mode) {
  if (entry >= 0) return true;
  return mode == Mode::Day ? schedule.IsCommittedOn(date) : schedule.IsCommittedInWeek(date);
}

void CBlockIndex::Build(CBlockList& blocks, CActionStore& actions, const velm::IdList& order, Time date, Mode mode) {
  Clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::int32_t entry = order[i];
    CVELMBlock* block = blocks.FindBlock(velm::BlockIdOfEntry(entry));
    if (!block || !IsShown(entry, block->schedule, date, mode)) continue;
    // Positions refer to the unfiltered lists: if the order is 5, -8, 9 and block 8 is not
    // committed there, the two nodes have source positions 0 and 2.
    Node node{block, static_cast<int>(i), {}};
    for (int j = 0; j < block->GetActionCount(); ++j) {
      CAction* action = block->GetAction(actions, j);
      if (!action || !IsShown(entry, action->schedule, date, mode)) continue;
      node.leaves.push_back({action, j});
    }
    // A block that passes the filter is kept even when none of its actions do.
    nodes_.push_back(std::move(node));
  }
}

const CBlockIndex::Node* CBlockIndex::NodeAt(int i) const { return i >= 0 && i < GetCount() ? &nodes_[i] : nullptr; }

const CBlockIndex::Leaf* CBlockIndex::LeafAt(int i, int j) const {
  const Node* node = NodeAt(i);
  if (!node || j < 0 || j >= static_cast<int>(node->leaves.size())) return nullptr;
  return &node->leaves[j];
}

CVELMBlock* CBlockIndex::GetBlock(int i) const {
  const Node* node = NodeAt(i);
  return node ? node->block : nullptr;
}

int CBlockIndex::GetSourcePos(int i) const {
  const Node* node = NodeAt(i);
  return node ? node->sourcePos : -1;
}

int CBlockIndex::GetActionCount(int i) const {
  const Node* node = NodeAt(i);
  return node ? static_cast<int>(node->leaves.size()) : 0;
}

int CBlockIndex::GetActionPos(int i, int j) const {
  const Leaf* leaf = LeafAt(i, j);
  return leaf ? leaf->actionPos : -1;
}

CAction* CBlockIndex::GetAction(int i, int j) const {
  const Leaf* leaf = LeafAt(i, j);
  return leaf ? leaf->action : nullptr;
}
