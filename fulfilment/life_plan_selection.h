#pragma once

#include <string>

#include "categories/master_category.h"
#include "platform/archive.h"

class CVELMDoc;

// The three texts of a master category that the More Fulfillment pages edit.
enum class CategoryText { UltimateVision, UltimatePurpose, ThreeToThrive };

// The master category the More Fulfillment pages show, named by its area and
// category ids. Every accessor looks the category up again in `doc` (nullptr
// when no plan is open), so a category deleted elsewhere shows nothing.
class CLifePlanSelection {
 public:
  std::string categoryName;
  int areaId = -1;
  int categoryId = -1;

  bool IsSelected() const { return areaId != -1; }
  void Select(int area, int category, std::string name);
  // Whether the chosen category is still in the plan, and its name now, as
  // plain text (empty when it is gone).
  bool Exists(CVELMDoc* doc) const { return Find(doc) != nullptr; }
  std::string CurrentName(CVELMDoc* doc) const;

  std::string GetText(CVELMDoc* doc, CategoryText which) const;
  void SetText(CVELMDoc* doc, CategoryText which, const std::string& text) const;

  // A professional or company category has one role text: it counts no
  // roles, answers that text for any index and takes appended text in its place.
  int GetRoleCount(CVELMDoc* doc) const;
  const std::string* GetRoleText(CVELMDoc* doc, int i) const;
  void RemoveRole(CVELMDoc* doc, int i) const;
  void AppendRole(CVELMDoc* doc, const std::string& text) const;
  void SetRoleText(CVELMDoc* doc, int i, const std::string& text) const;

  // The Resources, 1-Year and quarter lists: entries are actions of the
  // plan; removing one leaves its action in the store.
  int GetGoalCount(CVELMDoc* doc, GoalList list) const;
  const std::string* GetGoalText(CVELMDoc* doc, GoalList list, int i) const;
  void RemoveGoal(CVELMDoc* doc, GoalList list, int i) const;
  void AppendGoal(CVELMDoc* doc, GoalList list, const std::string& text) const;
  void SetGoalText(CVELMDoc* doc, GoalList list, int i, const std::string& text) const;

  // The selection is never stored.
  void Save(velm::ArchiveWriter&) const {}
  void Load(velm::ArchiveReader&, int) {}

 private:
  CMasterCategory* Find(CVELMDoc* doc) const;
};

// The document's More Fulfillment state: the one selection.
class CFulfillmentContext {
 public:
  CLifePlanSelection& GetSelection() { return selection_; }
  const CLifePlanSelection& GetSelection() const { return selection_; }
  void Reset() { selection_ = CLifePlanSelection{}; }

  // Nothing of it is in the plan file.
  void Save(velm::ArchiveWriter& archive) const { selection_.Save(archive); }
  void Load(velm::ArchiveReader& archive, int version) { selection_.Load(archive, version); }

 private:
  CLifePlanSelection selection_;
};
