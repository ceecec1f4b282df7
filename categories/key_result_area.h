#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "categories/must_outcome.h"
#include "categories/plan_links.h"
#include "core/popup_menu.h"

class CAction;

// A named, numbered group of a category's must outcomes.
class CKeyResultArea {
 public:
  explicit CKeyResultArea(CategoryFamily family) : family_(family) {}

  CategoryFamily family() const { return family_; }

  std::int32_t reserved1 = 0;
  std::int32_t reserved2 = 0;
  std::int32_t id = -1;
  std::string name;
  std::int32_t number = -1;
  std::vector<std::unique_ptr<CMustOutcome>> mustOutcomes;

  int GetMustOutcomeCount() const { return static_cast<int>(mustOutcomes.size()); }
  CMustOutcome* GetMustOutcomeAt(int index) const;
  CMustOutcome* FindMustOutcome(std::int32_t mustOutcomeId) const;
  // A fresh id from the document's counter, numbered after the last.
  CMustOutcome& NewMustOutcome(PlanLinks& links);
  std::int32_t FindOrAddMustOutcome(PlanLinks& links, const std::string& name, bool create);
  // Null for no action; else a new must outcome with the action's text.
  CMustOutcome* AddMustOutcomeFromAction(PlanLinks& links, const CAction* action, std::int32_t horizon);
  // Assigning a must outcome here: a new record takes over its text, horizon,
  // marks and existing actions, and its projects follow it.
  CMustOutcome* CopyMustOutcome(PlanLinks& links, std::int32_t categoryId, const CMustOutcome* source,
                                std::int32_t sourceKraId);
  // Without `destroy` the detached record goes to the caller.
  std::unique_ptr<CMustOutcome> RemoveMustOutcome(int index, bool destroy);
  // Projects linked to a deleted must outcome of the category are left without one.
  void DeleteMustOutcomeById(PlanLinks& links, std::int32_t categoryId, std::int32_t mustOutcomeId);

  velm::PopupMenu TrackMustOutcomeNumberMenu(int index);
  // index -1 means the entry the menu was opened for.
  int ApplyMustOutcomeNumber(int chosen, int index = -1);
  int SortMustOutcomesByNumber(int index);
  std::string FormatNumber() const { return std::to_string(number); }

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
  static constexpr std::size_t kMinStoredBytes = 21;

 private:
  CategoryFamily family_;
  int numberMenuIndex_ = -1;
};

// Copies a must outcome's planning content into a fresh record of the plan:
// text, horizon, marks and the actions that still exist.
void TakeOverMustOutcome(const PlanLinks& links, const CMustOutcome& source, CMustOutcome& copy);
