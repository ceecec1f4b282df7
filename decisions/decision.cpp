/*
 * Writes a decision and its nested outcomes, options, upsides, downsides and mitigations to the
 * archive, reads them back, and keeps outcome marks in step when outcomes move. Each Load reads
 * its fields in the order the matching Save wrote them, so the two must change together, along
 * with the minimum sizes below. Ranking takes two calls: a Track method builds the menu and
 * remembers a position, then the matching Apply moves the item at that position. Outcome changes
 * run from the decision through its options to their consequences, because marks are tied to
 * positions, not ids.
 */
#include "decisions/decision.h"

#include <algorithm>

#include "core/file_header.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;
using velm::ReadText;

namespace {

// Smallest stored size of each record: empty strings take one byte.
constexpr std::size_t kMinOutcomeBytes = 4 + 4 + 4;
// Id, text, rank, affected text, three scores and the flag count: 26 bytes for an upside with
// empty texts and no flags.
constexpr std::size_t kMinUpsideBytes = 4 + 1 + 4 + 1 + 12 + 4;
// The two extra fours are the mitigation count and the next mitigation id, which precede the flag
// count.
constexpr std::size_t kMinDownsideBytes = 1 + 4 + 4 + 1 + 12 + 4 + 4 + 4;
// The last two fours are the counts of the two text lists, so this holds even for a record with no
// texts.
constexpr std::size_t kMinMitigationBytes = 4 + 1 + 4 + 4 + 4;
// Id, three strings, rank, the eliminated flag, then a count and a next id for each of the two
// lists.
constexpr std::size_t kMinOptionBytes = 4 + 3 + 4 + 4 + 4 + 4 + 4 + 4;
constexpr std::size_t kMinStringBytes = 1;
constexpr std::size_t kMinFlagBytes = 4;

// The id counter is stored after the items rather than worked out from them, so it survives the
// deletion of the item with the highest id.
template <typename T>
void SaveList(ArchiveWriter& archive, const velm::ranked::List<T>& list, std::int32_t nextId) {
  archive.WriteCount(list.size());
  for (const auto& item : list) item->Save(archive);
  archive.WriteInt(nextId);
}

// Replaces whatever the list held. Items keep their stored order, which becomes their position;
// nothing is sorted by rank here.
template <typename T>
void LoadList(ArchiveReader& archive, int version, std::size_t minItemBytes, velm::ranked::List<T>& list,
              std::int32_t& nextId) {
  const std::size_t count = archive.ReadCount(minItemBytes);
  list.clear();
  for (std::size_t i = 0; i < count; ++i) {
    // The item joins the list only once it is fully read, so an exception from its Load leaves no
    // half-filled entry behind.
    auto item = std::make_unique<T>();
    item->Load(archive, version);
    list.push_back(std::move(item));
  }
  nextId = archive.ReadInt();
}

void SaveTexts(ArchiveWriter& archive, const std::vector<std::string>& texts) {
  archive.WriteCount(texts.size());
  for (const auto& text : texts) archive.WriteString(text);
}

std::vector<std::string> LoadTexts(ArchiveReader& archive, int version) {
  const std::size_t count = archive.ReadCount(kMinStringBytes);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) texts.push_back(ReadText(archive, version));
  return texts;
}

// Only one position is remembered per owner, so a second Track call before the Apply replaces the
// first.
template <typename T>
velm::PopupMenu TrackRankMenu(const velm::ranked::List<T>& list, int position, int& rankMenuItem) {
  rankMenuItem = position;
  return velm::ranked::RankMenu(list, position);
}

}  // namespace

void CDecisionOutcome::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(fullText);
  archive.WriteString(nickName);
  archive.WriteString(purpose);
  archive.WriteString(evidenceProcedure);
  archive.WriteInt(rank);
}

void CDecisionOutcome::Load(ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  fullText = ReadText(archive, version);
  nickName = ReadText(archive, version);
  purpose = ReadText(archive, version);
  evidenceProcedure = ReadText(archive, version);
  rank = archive.ReadInt();
}

// Flags 0, 1, 0, 1 give "2, 4": the numbers are positions counted from one, and a nonzero flag of
// whatever value counts as a mark. Without marks the text is empty.
void CDecisionConsequence::RebuildAffectedText() {
  affectedText.clear();
  for (std::size_t i = 0; i < affectedFlags.size(); ++i) {
    if (affectedFlags[i] == 0) continue;
    if (!affectedText.empty()) affectedText += ", ";
    affectedText += std::to_string(i + 1);
  }
}

// Leaves affectedText as it was; the caller follows up with RebuildAffectedText.
void CDecisionConsequence::SetAffectedFlags(const std::vector<std::uint32_t>& source) { affectedFlags = source; }

// With flags 1, 0, 0 and order 2, 0, 1, the mark moves from position 0 to position 1, as order[1]
// is 0, and the text turns from "1" into "2".
void CDecisionConsequence::FollowOutcomes(const velm::ranked::Order& order) {
  if (affectedFlags.empty()) return;
  // A separate vector is needed because writing in place would overwrite marks still to be read.
  // Places that the order does not cover end up unmarked.
  std::vector<std::uint32_t> moved(affectedFlags.size(), 0);
  for (std::size_t now = 0; now < order.size() && now < moved.size(); ++now) {
    // A negative entry becomes a huge index here, which the next check turns away.
    const auto before = static_cast<std::size_t>(order[now]);
    if (before < affectedFlags.size()) moved[now] = affectedFlags[before];
  }
  affectedFlags = std::move(moved);
  RebuildAffectedText();
}

// Later marks shift down by one: flags 1, 0, 1 without position 0 become 0, 1 and the text "2".
// The flags can be fewer than the outcomes, and then a position past their end has no mark to
// remove.
void CDecisionConsequence::FollowDeletedOutcome(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= affectedFlags.size()) return;
  affectedFlags.erase(affectedFlags.begin() + position);
  RebuildAffectedText();
}

// The stored order differs from the order of declaration in the struct; LoadScores relies on this
// one.
void CDecisionConsequence::SaveScores(ArchiveWriter& archive) const {
  archive.WriteInt(emotionalBenefit);
  archive.WriteInt(importance);
  archive.WriteInt(probability);
}

void CDecisionConsequence::LoadScores(ArchiveReader& archive) {
  emotionalBenefit = archive.ReadInt();
  importance = archive.ReadInt();
  probability = archive.ReadInt();
}

void CDecisionConsequence::SaveFlags(ArchiveWriter& archive) const {
  archive.WriteCount(affectedFlags.size());
  for (const std::uint32_t flag : affectedFlags) archive.WriteInt(static_cast<std::int32_t>(flag));
}

void CDecisionConsequence::LoadFlags(ArchiveReader& archive) {
  const std::size_t count = archive.ReadCount(kMinFlagBytes);
  affectedFlags.clear();
  for (std::size_t i = 0; i < count; ++i) affectedFlags.push_back(static_cast<std::uint32_t>(archive.ReadInt()));
}

void CDecisionUpside::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(text);
  archive.WriteInt(rank);
  archive.WriteString(affectedText);
  SaveScores(archive);
  SaveFlags(archive);
}

// The affected text is taken as stored, not rebuilt from the flags, so both must agree when saved.
void CDecisionUpside::Load(ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  text = ReadText(archive, version);
  rank = archive.ReadInt();
  affectedText = ReadText(archive, version);
  LoadScores(archive);
  LoadFlags(archive);
}

void CMitigation::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(text);
  archive.WriteInt(rank);
  SaveTexts(archive, upsideTexts);
  SaveTexts(archive, downsideTexts);
}

void CMitigation::Load(ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  text = ReadText(archive, version);
  rank = archive.ReadInt();
  upsideTexts = LoadTexts(archive, version);
  downsideTexts = LoadTexts(archive, version);
  // The Mitigate rows show five texts of each; a file holding fewer gets
  // empty ones, and any more are kept as they were.
  if (upsideTexts.size() < kTextCount || downsideTexts.size() < kTextCount) archive.NoteChanged();
  if (upsideTexts.size() < kTextCount) upsideTexts.resize(kTextCount);
  if (downsideTexts.size() < kTextCount) downsideTexts.resize(kTextCount);
}

velm::PopupMenu CDecisionDownside::TrackMitigationRankMenu(int position) {
  return TrackRankMenu(mitigations_, position, rankMenuItem_);
}

int CDecisionDownside::ApplyMitigationRank(std::int32_t rank) {
  return velm::ranked::ApplyRank(mitigations_, rankMenuItem_, rank);
}

// Unlike an upside, a downside stores its text before its id, and its mitigations come between the
// scores and the flags.
void CDecisionDownside::Save(ArchiveWriter& archive) const {
  archive.WriteString(text);
  archive.WriteInt(id);
  archive.WriteInt(rank);
  archive.WriteString(affectedText);
  SaveScores(archive);
  SaveList(archive, mitigations_, nextMitigationId_);
  SaveFlags(archive);
}

void CDecisionDownside::Load(ArchiveReader& archive, int version) {
  text = ReadText(archive, version);
  id = archive.ReadInt();
  rank = archive.ReadInt();
  affectedText = ReadText(archive, version);
  LoadScores(archive);
  LoadList(archive, version, kMinMitigationBytes, mitigations_, nextMitigationId_);
  LoadFlags(archive);
}

velm::PopupMenu CDecisionOption::TrackUpsideRankMenu(int position) {
  return TrackRankMenu(upsides_, position, rankMenuItem_);
}

int CDecisionOption::ApplyUpsideRank(std::int32_t rank) { return velm::ranked::ApplyRank(upsides_, rankMenuItem_, rank); }

velm::PopupMenu CDecisionOption::TrackDownsideRankMenu(int position) {
  return TrackRankMenu(downsides_, position, rankMenuItem_);
}

// rankMenuItem_ holds a position but not its list, so this call must follow TrackDownsideRankMenu,
// with no upside menu tracked in between.
int CDecisionOption::ApplyDownsideRank(std::int32_t rank) {
  return velm::ranked::ApplyRank(downsides_, rankMenuItem_, rank);
}

void CDecisionOption::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(fullText);
  archive.WriteString(nickName);
  archive.WriteString(summary);
  archive.WriteInt(rank);
  archive.WriteBool(eliminated);
  SaveList(archive, upsides_, nextUpsideId_);
  SaveList(archive, downsides_, nextDownsideId_);
}

void CDecisionOption::Load(ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  fullText = ReadText(archive, version);
  nickName = ReadText(archive, version);
  summary = ReadText(archive, version);
  rank = archive.ReadInt();
  eliminated = archive.ReadBool();
  LoadList(archive, version, kMinUpsideBytes, upsides_, nextUpsideId_);
  LoadList(archive, version, kMinDownsideBytes, downsides_, nextDownsideId_);
}

void CDecision::DeleteOutcome(int position) {
  // Without this check a bad position could still strip a mark from the consequences although no
  // outcome went away.
  if (!GetOutcome(position)) return;
  velm::ranked::Delete(outcomes_, position);
  for (auto& option : options_) {
    option->ForEachConsequence([position](CDecisionConsequence& c) { c.FollowDeletedOutcome(position); });
  }
}

velm::PopupMenu CDecision::TrackOutcomeRankMenu(int position) {
  return TrackRankMenu(outcomes_, position, rankMenuItem_);
}

// ApplyRank fills `order`, which every consequence then follows, those of eliminated options
// included. On a negative result the marks stay untouched.
int CDecision::ApplyOutcomeRank(std::int32_t rank) {
  velm::ranked::Order order;
  const int position = velm::ranked::ApplyRank(outcomes_, rankMenuItem_, rank, &order);
  if (position < 0) return position;
  for (auto& option : options_) {
    option->ForEachConsequence([&order](CDecisionConsequence& c) { c.FollowOutcomes(order); });
  }
  return position;
}

int CDecision::GetOptionCount(bool all) const {
  if (all) return static_cast<int>(options_.size());
  return static_cast<int>(std::count_if(options_.begin(), options_.end(), [](const auto& o) { return !o->eliminated; }));
}

// With `all` clear, position counts down over the remaining options: given A, eliminated B and C,
// position 1 skips B and returns C. Such a position does not fit DeleteOption or
// TrackOptionRankMenu, which count eliminated options too.
CDecisionOption* CDecision::GetOption(int position, bool all) const {
  if (all) return velm::ranked::At(options_, position);
  if (position < 0) return nullptr;
  for (const auto& option : options_) {
    if (!option->eliminated && position-- == 0) return option.get();
  }
  return nullptr;
}

velm::PopupMenu CDecision::TrackOptionRankMenu(int position) {
  return TrackRankMenu(options_, position, rankMenuItem_);
}

int CDecision::ApplyOptionRank(std::int32_t rank) { return velm::ranked::ApplyRank(options_, rankMenuItem_, rank); }

// An index outside 0 to 7 gives an empty string, and SetAnswer ignores one.
std::string CDecision::GetAnswer(int i) const {
  return i >= 0 && i < kAnswerCount ? answers_[static_cast<std::size_t>(i)] : std::string();
}

void CDecision::SetAnswer(const std::string& text, int i) {
  if (i >= 0 && i < kAnswerCount) answers_[static_cast<std::size_t>(i)] = text;
}

void CDecision::Save(ArchiveWriter& archive) const {
  archive.WriteString(name);
  archive.WriteInt(id);
  archive.WriteString(finalChoice);
  SaveList(archive, outcomes_, nextOutcomeId_);
  SaveList(archive, options_, nextOptionId_);
  // The answers carry no count, so changing kAnswerCount changes the stored layout and shifts
  // whatever follows.
  for (const auto& answer : answers_) archive.WriteString(answer);
}

void CDecision::Load(ArchiveReader& archive, int version) {
  name = ReadText(archive, version);
  id = archive.ReadInt();
  finalChoice = ReadText(archive, version);
  LoadList(archive, version, kMinOutcomeBytes, outcomes_, nextOutcomeId_);
  LoadList(archive, version, kMinOptionBytes, options_, nextOptionId_);
  for (auto& answer : answers_) answer = ReadText(archive, version);
}
