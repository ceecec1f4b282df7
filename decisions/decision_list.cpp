#include "decisions/decision_list.h"

#include <algorithm>

namespace {

constexpr int kFirstVersionWithDecisions = 144;
// Name, id, final choice, two lists with their counters, eight answers.
constexpr std::size_t kMinDecisionBytes = 1 + 4 + 1 + 8 + 8 + 8;

}  // namespace

CDecision* CDecisionList::GetAt(int position) const {
  return position >= 0 && position < GetCount() ? decisions_[static_cast<std::size_t>(position)].get() : nullptr;
}

CDecision* CDecisionList::FindById(std::int32_t id) const {
  const auto found = std::find_if(decisions_.begin(), decisions_.end(), [id](const auto& d) { return d->id == id; });
  return found == decisions_.end() ? nullptr : found->get();
}

std::string CDecisionList::GetNameById(std::int32_t id) const {
  const CDecision* decision = FindById(id);
  return decision ? decision->name : std::string();
}

CDecision* CDecisionList::NewDecision(DecisionNamePrompt* prompt) {
  std::string name;
  if (prompt) {
    auto asked = prompt->AskNewDecisionName(nextId_ + 1);
    if (!asked) return nullptr;
    name = std::move(*asked);
  }
  auto decision = std::make_unique<CDecision>();
  decision->name = std::move(name);
  decision->id = nextId_++;
  return decisions_.emplace_back(std::move(decision)).get();
}

void CDecisionList::DeleteDecision(std::int32_t id) {
  const auto found = std::find_if(decisions_.begin(), decisions_.end(), [id](const auto& d) { return d->id == id; });
  if (found != decisions_.end()) decisions_.erase(found);
}

void CDecisionList::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(decisions_.size());
  for (const auto& decision : decisions_) decision->Save(archive);
  archive.WriteInt(nextId_);
}

void CDecisionList::Load(velm::ArchiveReader& archive, int version) {
  if (version < kFirstVersionWithDecisions) return;
  const std::size_t count = archive.ReadCount(kMinDecisionBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto decision = std::make_unique<CDecision>();
    decision->Load(archive, version);
    decisions_.push_back(std::move(decision));
  }
  nextId_ = archive.ReadInt();
}
