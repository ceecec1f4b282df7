#include "decisions/decision_list.h"

namespace {

constexpr int kFirstVersionWithDecisions = 144;
// Name, id, final choice, two lists with their counters, eight answers.
constexpr std::size_t kMinDecisionBytes = 1 + 4 + 1 + 8 + 8 + 8;

}  // namespace

void CDecisionList::Load(velm::ArchiveReader& archive, int version) {
  if (version >= kFirstVersionWithDecisions) LoadRecords(archive, version, kMinDecisionBytes);
}
