#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision.h"
#include "platform/archive.h"

// The "New Decision" name dialog: offers "My Decision #number" and returns
// the name, or nullopt when cancelled.
class DecisionNamePrompt {
 public:
  virtual ~DecisionNamePrompt() = default;
  virtual std::optional<std::string> AskNewDecisionName(int number) = 0;
};

// The plan's decisions in creation order.
class CDecisionList {
 public:
  int GetCount() const { return static_cast<int>(decisions_.size()); }
  CDecision* GetAt(int position) const;
  CDecision* FindById(std::int32_t id) const;
  std::string GetNameById(std::int32_t id) const;
  // Without a prompt the new decision's name is empty; a cancelled prompt
  // creates nothing.
  CDecision* NewDecision(DecisionNamePrompt* prompt);
  void DeleteDecision(std::int32_t id);
  void SetCurrentId(std::int32_t id) { currentId_ = id; }
  std::int32_t GetCurrentId() const { return currentId_; }
  // Empties the list; the id counter and the current id carry on.
  void RemoveAll() { decisions_.clear(); }

  void Save(velm::ArchiveWriter& archive) const;
  // Plans before 144 hold no decisions.
  void Load(velm::ArchiveReader& archive, int version);

 private:
  std::vector<std::unique_ptr<CDecision>> decisions_;
  std::int32_t nextId_ = 0;
  std::int32_t currentId_ = -1;
};
