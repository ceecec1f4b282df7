/*
 * Reads and edits the texts, roles and goals of the category named by the stored ids. Each
 * accessor starts from Find, and the role methods then narrow the result to one category family.
 * When nothing is found, reads answer empty, zero or null and edits do nothing. The edit methods
 * are const because they change the plan, not the selection, and the text pointers handed out
 * point into plan data.
 */
#include "fulfilment/life_plan_selection.h"

#include "categories/fulfillment_category.h"
#include "categories/improvement_category.h"
#include "core/velm_doc.h"
#include "platform/rtf_to_plain.h"

namespace {

// Gives GetText and SetText one shared mapping. Both dereference the result unchecked, so a new
// CategoryText value needs its own case here.
std::string* TextOf(CMasterCategory& category, CategoryText which) {
  switch (which) {
    case CategoryText::UltimateVision:
      return &category.vision;
    case CategoryText::UltimatePurpose:
      return &category.purpose;
    case CategoryText::ThreeToThrive:
      return &category.thriveText;
  }
  return nullptr;
}

// The family check is what makes the static_cast valid. Null passes through, so the result of Find
// can be handed in directly.
CFulfillmentCategory* Personal(CMasterCategory* category) {
  return category && category->family() == CategoryFamily::Fulfillment ? static_cast<CFulfillmentCategory*>(category)
                                                                        : nullptr;
}

CImprovementCategory* Improvement(CMasterCategory* category) {
  return category && category->family() == CategoryFamily::Improvement ? static_cast<CImprovementCategory*>(category)
                                                                         : nullptr;
}

}  // namespace

// Lookups use the two ids alone. The name is a stored copy that a later rename does not update;
// CurrentName reads the live one.
void CLifePlanSelection::Select(int area, int category, std::string name) {
  areaId = area;
  categoryId = category;
  categoryName = std::move(name);
}

CMasterCategory* CLifePlanSelection::Find(CVELMDoc* doc) const {
  if (!doc || !IsSelected()) return nullptr;
  const CAreaOfManagementList& areas = doc->plan().areas;
  // A personal area with the id decides alone, even when it lacks the category.
  if (const CFulfillmentArea* personal = areas.FindPersonal(areaId)) return personal->FindById(categoryId);
  // Professional areas are tried before company areas, so an id present in both resolves to the
  // professional one, and the category is then sought in that area alone.
  const CImprovementArea* area = areas.FindProfessional(areaId);
  if (!area) area = areas.FindCompany(areaId);
  return area ? area->FindById(categoryId) : nullptr;
}

std::string CLifePlanSelection::CurrentName(CVELMDoc* doc) const {
  const CMasterCategory* category = Find(doc);
  return category ? velm::RtfToPlainText(category->name) : std::string();
}

// An empty answer can mean an empty text or no category; Exists tells the two apart.
std::string CLifePlanSelection::GetText(CVELMDoc* doc, CategoryText which) const {
  CMasterCategory* category = Find(doc);
  return category ? *TextOf(*category, which) : std::string();
}

void CLifePlanSelection::SetText(CVELMDoc* doc, CategoryText which, const std::string& text) const {
  if (CMasterCategory* category = Find(doc)) *TextOf(*category, which) = text;
}

int CLifePlanSelection::GetRoleCount(CVELMDoc* doc) const {
  const CFulfillmentCategory* personal = Personal(Find(doc));
  return personal ? personal->GetRoleCount() : 0;
}

// For a professional or company category the index is ignored and the result is not null, even
// when the text is empty. CategoryListRows::EndEdit relies on this to clear that text although the
// role count is 0.
const std::string* CLifePlanSelection::GetRoleText(CVELMDoc* doc, int i) const {
  CMasterCategory* category = Find(doc);
  if (CImprovementCategory* improvement = Improvement(category)) return &improvement->owner;
  const CFulfillmentCategory* personal = Personal(category);
  const CFulfillmentRole* role = personal ? personal->GetRole(i) : nullptr;
  return role ? &role->name : nullptr;
}

// Leaves a professional or company category untouched; its role text is cleared through
// SetRoleText with an empty string.
void CLifePlanSelection::RemoveRole(CVELMDoc* doc, int i) const {
  if (CFulfillmentCategory* personal = Personal(Find(doc))) personal->DeleteRole(i);
}

// A category has one family, so at most one of the two branches acts: the first overwrites the
// single text, the second adds a role.
void CLifePlanSelection::AppendRole(CVELMDoc* doc, const std::string& text) const {
  CMasterCategory* category = Find(doc);
  if (CImprovementCategory* improvement = Improvement(category)) improvement->owner = text;
  if (CFulfillmentCategory* personal = Personal(category)) personal->NewRole().name = text;
}

// In a personal category, an index for which GetRole finds no role changes nothing; no role is
// added.
void CLifePlanSelection::SetRoleText(CVELMDoc* doc, int i, const std::string& text) const {
  CMasterCategory* category = Find(doc);
  if (CImprovementCategory* improvement = Improvement(category)) improvement->owner = text;
  const CFulfillmentCategory* personal = Personal(category);
  if (CFulfillmentRole* role = personal ? personal->GetRole(i) : nullptr) role->name = text;
}

int CLifePlanSelection::GetGoalCount(CVELMDoc* doc, GoalList list) const {
  const CMasterCategory* category = Find(doc);
  return category ? category->GetGoalCount(list) : 0;
}

const std::string* CLifePlanSelection::GetGoalText(CVELMDoc* doc, GoalList list, int i) const {
  const CMasterCategory* category = Find(doc);
  // Using doc here is sound because Find returns a category only when doc is not null. The goal is
  // resolved through the document's area links, as the list's entries are actions of the plan.
  const CAction* goal = category ? category->GetGoal(doc->GetAreaLinks(), list, i) : nullptr;
  return goal ? &goal->text : nullptr;
}

void CLifePlanSelection::RemoveGoal(CVELMDoc* doc, GoalList list, int i) const {
  if (CMasterCategory* category = Find(doc)) category->RemoveGoal(list, i);
}

// AddGoal makes the entry first and the text is filled in afterwards; if it returns null, the text
// is dropped.
void CLifePlanSelection::AppendGoal(CVELMDoc* doc, GoalList list, const std::string& text) const {
  CMasterCategory* category = Find(doc);
  if (CAction* goal = category ? category->AddGoal(doc->GetAreaLinks(), list) : nullptr) goal->text = text;
}

// Writes into the plan's action itself, so whatever else reads that action sees the new text.
void CLifePlanSelection::SetGoalText(CVELMDoc* doc, GoalList list, int i, const std::string& text) const {
  const CMasterCategory* category = Find(doc);
  if (CAction* goal = category ? category->GetGoal(doc->GetAreaLinks(), list, i) : nullptr) goal->text = text;
}
