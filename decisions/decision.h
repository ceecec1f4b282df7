#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/popup_menu.h"
#include "decisions/ranked_list.h"
#include "platform/archive.h"

// An outcome wanted from a decision (step 1).
struct CDecisionOutcome {
  std::int32_t id = -1;
  std::string fullText;
  std::string nickName;
  std::string purpose;
  std::string evidenceProcedure;
  std::int32_t rank = -1;

  std::string FormatRank() const { return std::to_string(rank); }
  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// What an upside and a downside of an option share: the text, its scores
// and which outcomes it touches. Flag i marks the outcome at position i + 1.
struct CDecisionConsequence {
  std::int32_t id = -1;
  std::string text;
  std::int32_t rank = -1;
  std::string affectedText;
  std::int32_t importance = 0;
  std::int32_t probability = 0;
  std::int32_t emotionalBenefit = 0;
  std::vector<std::uint32_t> affectedFlags;

  std::string FormatRank() const { return std::to_string(rank); }
  // "1, 3" for the flags 1, 0, 1.
  void RebuildAffectedText();
  void SetAffectedFlags(const std::vector<std::uint32_t>& source);
  // Keeps each mark with its outcome when the outcomes are re-ranked or one
  // is deleted; `order` gives the old position of each outcome by its new one.
  void FollowOutcomes(const velm::ranked::Order& order);
  void FollowDeletedOutcome(int position);

 protected:
  void SaveScores(velm::ArchiveWriter& archive) const;
  void LoadScores(velm::ArchiveReader& archive);
  void SaveFlags(velm::ArchiveWriter& archive) const;
  void LoadFlags(velm::ArchiveReader& archive);
};

struct CDecisionUpside : CDecisionConsequence {
  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// An alternative, option or strategy ("AOS") that reduces a downside.
struct CMitigation {
  static constexpr int kTextCount = 5;

  std::int32_t id = -1;
  std::string text;
  std::int32_t rank = -1;
  std::vector<std::string> upsideTexts = std::vector<std::string>(kTextCount);
  std::vector<std::string> downsideTexts = std::vector<std::string>(kTextCount);

  std::string FormatRank() const { return std::to_string(rank); }
  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

class CDecisionDownside : public CDecisionConsequence {
 public:
  int GetMitigationCount() const { return static_cast<int>(mitigations_.size()); }
  CMitigation* GetMitigation(int position) const { return velm::ranked::At(mitigations_, position); }
  CMitigation* NewMitigation() { return velm::ranked::Append(mitigations_, nextMitigationId_); }
  void DeleteMitigation(int position) { velm::ranked::Delete(mitigations_, position); }
  velm::PopupMenu TrackMitigationRankMenu(int position);
  int ApplyMitigationRank(std::int32_t rank);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  velm::ranked::List<CMitigation> mitigations_;
  std::int32_t nextMitigationId_ = 0;
  int rankMenuItem_ = -1;
};

class CDecisionOption {
 public:
  std::int32_t id = -1;
  std::string fullText;
  std::string nickName;
  std::string summary;
  std::int32_t rank = -1;
  bool eliminated = false;

  std::string FormatRank() const { return std::to_string(rank); }

  int GetUpsideCount() const { return static_cast<int>(upsides_.size()); }
  CDecisionUpside* GetUpside(int position) const { return velm::ranked::At(upsides_, position); }
  CDecisionUpside* NewUpside() { return velm::ranked::Append(upsides_, nextUpsideId_); }
  void DeleteUpside(int position) { velm::ranked::Delete(upsides_, position); }
  velm::PopupMenu TrackUpsideRankMenu(int position);
  int ApplyUpsideRank(std::int32_t rank);

  int GetDownsideCount() const { return static_cast<int>(downsides_.size()); }
  CDecisionDownside* GetDownside(int position) const { return velm::ranked::At(downsides_, position); }
  CDecisionDownside* NewDownside() { return velm::ranked::Append(downsides_, nextDownsideId_); }
  void DeleteDownside(int position) { velm::ranked::Delete(downsides_, position); }
  velm::PopupMenu TrackDownsideRankMenu(int position);
  int ApplyDownsideRank(std::int32_t rank);

  // Every upside and downside, for keeping their outcome marks in step.
  template <typename Visit>
  void ForEachConsequence(Visit visit) {
    for (auto& upside : upsides_) visit(*upside);
    for (auto& downside : downsides_) visit(*downside);
  }

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  velm::ranked::List<CDecisionUpside> upsides_;
  std::int32_t nextUpsideId_ = 0;
  velm::ranked::List<CDecisionDownside> downsides_;
  std::int32_t nextDownsideId_ = 0;
  // One rank pop-up serves both lists; it remembers whose item it opened on.
  int rankMenuItem_ = -1;
};

// A decision worked through the six steps: outcomes, the problem solver's
// eight answers, options with their upsides, downsides and mitigations, and
// the final choice.
class CDecision {
 public:
  static constexpr int kAnswerCount = 8;

  std::string name;
  std::int32_t id = -1;
  std::string finalChoice;

  int GetOutcomeCount() const { return static_cast<int>(outcomes_.size()); }
  CDecisionOutcome* GetOutcome(int position) const { return velm::ranked::At(outcomes_, position); }
  CDecisionOutcome* NewOutcome() { return velm::ranked::Append(outcomes_, nextOutcomeId_); }
  // The outcome marks of every upside and downside follow their outcomes.
  void DeleteOutcome(int position);
  // The rank pop-up of the item at `position`; the pane shows it and hands
  // the chosen command to the matching Apply, which returns the item's new
  // position.
  velm::PopupMenu TrackOutcomeRankMenu(int position);
  int ApplyOutcomeRank(std::int32_t rank);

  // With `all` clear only the options not eliminated count.
  int GetOptionCount(bool all) const;
  CDecisionOption* GetOption(int position, bool all) const;
  CDecisionOption* NewOption() { return velm::ranked::Append(options_, nextOptionId_); }
  void DeleteOption(int position) { velm::ranked::Delete(options_, position); }
  velm::PopupMenu TrackOptionRankMenu(int position);
  int ApplyOptionRank(std::int32_t rank);

  std::string GetAnswer(int i) const;
  void SetAnswer(const std::string& text, int i);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  velm::ranked::List<CDecisionOutcome> outcomes_;
  std::int32_t nextOutcomeId_ = 0;
  velm::ranked::List<CDecisionOption> options_;
  std::int32_t nextOptionId_ = 0;
  std::array<std::string, kAnswerCount> answers_;
  int rankMenuItem_ = -1;
};
