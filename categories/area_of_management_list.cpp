/*
 * Looks up, creates, deletes and stores areas kept in three vectors, one per kind, which draw
 * their ids from one shared counter, nextAreaId. VisitArea finds an area of unknown kind by trying
 * the vectors in turn, and the name and count getters that take an area id build on it, directly
 * or through FindCategory. Deleting detaches the projects first, then removes the record, and last
 * drops the outcome lists that no remaining category of the kind needs. Plan-wide answers, such as
 * the next free category id, come from walking every area. Save and Load must agree on their
 * order: the three vectors, then the counter.
 */
#include "categories/area_of_management_list.h"

#include <algorithm>

#include "core/outcome_list.h"
#include "platform/rtf_to_plain.h"

namespace {

template <class Area>
Area* AreaAt(const std::vector<std::unique_ptr<Area>>& areas, int index) {
  // The test for a negative index comes first, and the size is cast to int so that the comparison
  // stays signed.
  return index >= 0 && index < static_cast<int>(areas.size()) ? areas[index].get() : nullptr;
}

// Linear search in the vector of one kind. The pointer does not own the area and dangles once that
// area is deleted.
template <class Area>
Area* AreaById(const std::vector<std::unique_ptr<Area>>& areas, std::int32_t areaId) {
  const auto found = std::find_if(areas.begin(), areas.end(), [&](const auto& area) { return area->id == areaId; });
  return found != areas.end() ? found->get() : nullptr;
}

// Without dialogs the caller names the area itself.
std::optional<NewAreaDetails> AskDetails(AreaDialogs* askWith, AreaKind kind, std::int32_t nextAreaId) {
  if (askWith == nullptr) return NewAreaDetails{};
  // The dialog is offered the counter plus one, so the very first area, whose id will be 0, gets
  // the default number 1. The counter itself is untouched here, so a cancelled dialog uses up no
  // id.
  return askWith->AskNewArea(kind, nextAreaId + 1);
}

// The one place here where an area gets its id. All three kinds pass the same counter, so an id
// handed out here is not repeated in another kind. The areas live on the heap, so the returned
// reference survives later growth of the vector.
template <class Area>
Area& AppendArea(std::vector<std::unique_ptr<Area>>& areas, const NewAreaDetails& details, std::int32_t& nextAreaId) {
  Area& area = *areas.emplace_back(std::make_unique<Area>());
  area.name = details.name;
  area.id = nextAreaId++;
  return area;
}

// The count goes first because LoadAreas needs it to know how many areas follow.
template <class Area>
void SaveAreas(velm::ArchiveWriter& archive, const std::vector<std::unique_ptr<Area>>& areas) {
  archive.WriteCount(areas.size());
  for (const auto& area : areas) area->Save(archive);
}

template <class Area>
void LoadAreas(velm::ArchiveReader& archive, int version, std::vector<std::unique_ptr<Area>>& areas) {
  const std::size_t count = archive.ReadCount(Area::kMinStoredBytes);
  for (std::size_t i = 0; i < count; ++i) {
    // The area joins the vector only after its Load has returned; if that throws, the half-read
    // area is dropped, while those read before it stay in the vector.
    auto area = std::make_unique<Area>();
    area->Load(archive, version);
    areas.push_back(std::move(area));
  }
}

}  // namespace

// Calls `visit` at most once, with the first match in the order professional, personal, company.
// The areas have two different types, so callers pass a generic lambda. On an unknown id nothing
// is called and the caller's preset result (0, null or empty text) stands.
template <class Visit>
bool CAreaOfManagementList::VisitArea(std::int32_t areaId, Visit&& visit) const {
  if (const auto* area = AreaById(professionalAreas, areaId)) {
    visit(*area);
  } else if (const auto* area = AreaById(personalAreas, areaId)) {
    visit(*area);
  } else if (const auto* area = AreaById(companyAreas, areaId)) {
    visit(*area);
  } else {
    return false;
  }
  return true;
}

template <class Visit>
void CAreaOfManagementList::VisitAreas(Visit&& visit) const {
  for (const auto& area : professionalAreas) visit(*area, kProfessionalArea);
  for (const auto& area : personalAreas) visit(*area, kPersonalArea);
  for (const auto& area : companyAreas) visit(*area, kCompanyArea);
}

// Hands over each category as its common base, so a visitor can be an ordinary lambda that need
// not know the type of the area.
template <class Visit>
void CAreaOfManagementList::VisitCategories(Visit&& visit) const {
  VisitAreas([&](const auto& area, AreaKind) {
    for (const auto& category : area.categories) visit(static_cast<const CMasterCategory&>(*category));
  });
}

// An unknown id changes nothing. The projects are released and the category ids noted while the
// area still exists, since erasing it destroys its categories.
template <class Area>
void CAreaOfManagementList::DeleteArea(PlanLinks& links, AreaKind kind, std::vector<std::unique_ptr<Area>>& areas,
                                       std::int32_t areaId) {
  const auto found = std::find_if(areas.begin(), areas.end(), [&](const auto& area) { return area->id == areaId; });
  if (found == areas.end()) return;
  std::vector<std::int32_t> categoryIds;
  for (const auto& category : (*found)->categories) {
    category->ReleaseProjects(links);
    categoryIds.push_back(category->id);
  }
  // The area must be gone before the lists are dropped: DropOutcomeLists keeps a list while an
  // area of the kind holds the category id, and the doomed area would still count as a holder.
  areas.erase(found);
  DropOutcomeLists(links, kind, categoryIds);
}

template <class Area>
void CAreaOfManagementList::DeleteCategoryOf(PlanLinks& links, AreaKind kind, Area& area, int index) {
  const CMasterCategory* category = area.GetAt(index);
  if (category == nullptr) return;
  // The id is copied because the category must not be read after DeleteCategory; the list is
  // dropped afterwards for the same reason as in DeleteArea.
  const std::int32_t categoryId = category->id;
  category->ReleaseProjects(links);
  area.DeleteCategory(index);
  DropOutcomeLists(links, kind, {categoryId});
}

// Lists are keyed by kind and category id together. If two professional areas both have a category
// 3 and one area is deleted, the list for 702 and 3 stays; a category 3 in a personal area would
// not keep it.
void CAreaOfManagementList::DropOutcomeLists(const PlanLinks& links, AreaKind kind,
                                             const std::vector<std::int32_t>& categoryIds) const {
  if (links.outcomeLists == nullptr) return;
  for (const std::int32_t categoryId : categoryIds) {
    bool held = false;
    VisitAreas([&](const auto& area, AreaKind areaKind) {
      held = held || (areaKind == kind && area.FindById(categoryId) != nullptr);
    });
    if (!held) links.outcomeLists->RemoveList(kind, categoryId);
  }
}

int CAreaOfManagementList::GetTotalCount() const {
  return GetProfessionalCount() + GetPersonalCount() + GetCompanyCount();
}

std::string CAreaOfManagementList::GetNameByIndex(int index) const {
  // A negative index would pass the next comparison and reach in front of the vector.
  if (index < 0) return {};
  if (index < GetProfessionalCount()) return professionalAreas[index]->name;
  // Each step makes the index relative to the next vector. With 2 professional areas and 1
  // personal one, index 3 becomes 1, then 0, and names the first company area.
  index -= GetProfessionalCount();
  if (index < GetPersonalCount()) return personalAreas[index]->name;
  index -= GetPersonalCount();
  if (index < GetCompanyCount()) return companyAreas[index]->name;
  return {};
}

CImprovementArea* CAreaOfManagementList::GetProfessionalAt(int index) const { return AreaAt(professionalAreas, index); }
CFulfillmentArea* CAreaOfManagementList::GetPersonalAt(int index) const { return AreaAt(personalAreas, index); }
CImprovementArea* CAreaOfManagementList::GetCompanyAt(int index) const { return AreaAt(companyAreas, index); }

CImprovementArea* CAreaOfManagementList::FindProfessional(std::int32_t areaId) const {
  return AreaById(professionalAreas, areaId);
}
CFulfillmentArea* CAreaOfManagementList::FindPersonal(std::int32_t areaId) const {
  return AreaById(personalAreas, areaId);
}
CImprovementArea* CAreaOfManagementList::FindCompany(std::int32_t areaId) const {
  return AreaById(companyAreas, areaId);
}

CImprovementArea* CAreaOfManagementList::NewProfessional(AreaDialogs* askWith) {
  const auto details = AskDetails(askWith, kProfessionalArea, nextAreaId);
  return details ? &AppendArea(professionalAreas, *details, nextAreaId) : nullptr;
}

CFulfillmentArea* CAreaOfManagementList::NewPersonal(AreaDialogs* askWith) {
  const auto details = AskDetails(askWith, kPersonalArea, nextAreaId);
  return details ? &AppendArea(personalAreas, *details, nextAreaId) : nullptr;
}

CImprovementArea* CAreaOfManagementList::NewCompany(AreaDialogs* askWith) {
  const auto details = AskDetails(askWith, kCompanyArea, nextAreaId);
  // Cancelling leaves before an area is appended or an id taken.
  if (!details) return nullptr;
  CImprovementArea& area = AppendArea(companyAreas, *details, nextAreaId);
  area.company = details->company;
  area.department = details->department;
  area.team = details->team;
  return &area;
}

void CAreaOfManagementList::DeleteProfessional(PlanLinks& links, std::int32_t areaId) {
  DeleteArea(links, kProfessionalArea, professionalAreas, areaId);
}
void CAreaOfManagementList::DeletePersonal(PlanLinks& links, std::int32_t areaId) {
  DeleteArea(links, kPersonalArea, personalAreas, areaId);
}
void CAreaOfManagementList::DeleteCompany(PlanLinks& links, std::int32_t areaId) {
  DeleteArea(links, kCompanyArea, companyAreas, areaId);
}

// The kind is found by trying the three vectors, because the outcome lists can only be dropped
// with the kind known. An unknown area id does nothing.
void CAreaOfManagementList::DeleteCategory(PlanLinks& links, std::int32_t areaId, int index) {
  if (CImprovementArea* area = FindProfessional(areaId)) {
    DeleteCategoryOf(links, kProfessionalArea, *area, index);
  } else if (CFulfillmentArea* area = FindPersonal(areaId)) {
    DeleteCategoryOf(links, kPersonalArea, *area, index);
  } else if (CImprovementArea* area = FindCompany(areaId)) {
    DeleteCategoryOf(links, kCompanyArea, *area, index);
  }
}

// Compares names exactly, including case, and the first match wins, with professional areas before
// personal and company ones. Answers -1 when nothing matches and there is no dialog, or the dialog
// gives no kind.
std::int32_t CAreaOfManagementList::FindOrCreateByName(const std::string& name, AreaKindDialog* createWith) {
  const auto named = [&](const auto& area) { return area->name == name; };
  const auto professional = std::find_if(professionalAreas.begin(), professionalAreas.end(), named);
  if (professional != professionalAreas.end()) return (*professional)->id;
  const auto personal = std::find_if(personalAreas.begin(), personalAreas.end(), named);
  if (personal != personalAreas.end()) return (*personal)->id;
  const auto company = std::find_if(companyAreas.begin(), companyAreas.end(), named);
  if (company != companyAreas.end()) return (*company)->id;
  if (createWith == nullptr) return -1;

  const std::optional<AreaKind> kind = createWith->AskAreaKind(name);
  if (!kind) return -1;
  switch (*kind) {
    case kPersonalArea: {
      // Called without a dialog, the New methods get empty details rather than none, so they
      // answer an area here and the name is filled in afterwards.
      CFulfillmentArea* area = NewPersonal();
      area->name = name;
      return area->id;
    }
    case kCompanyArea: {
      CImprovementArea* area = NewCompany();
      area->name = name;
      // The name also becomes the company text, since CompanyNames lists only company areas whose
      // company text is not empty.
      area->company = name;
      return area->id;
    }
    default: {
      CImprovementArea* area = NewProfessional();
      area->name = name;
      return area->id;
    }
  }
}

std::int32_t CAreaOfManagementList::FindOrAddCategory(std::int32_t areaId, const std::string& name, bool create) {
  // Taken over the whole plan and not just this area, so that a new category's id does not collide
  // with one in another area.
  const std::int32_t lowestFreeId = NextFreeCategoryId();
  if (CImprovementArea* area = FindProfessional(areaId)) return area->FindOrAddCategory(name, create, lowestFreeId);
  if (CFulfillmentArea* area = FindPersonal(areaId)) return area->FindOrAddCategory(name, create, lowestFreeId);
  if (CImprovementArea* area = FindCompany(areaId)) return area->FindOrAddCategory(name, create, lowestFreeId);
  return -1;
}

std::int32_t CAreaOfManagementList::FindOrAddMustOutcome(PlanLinks& links, std::int32_t areaId,
                                                         std::int32_t categoryId, std::int32_t kraId,
                                                         const std::string& name, bool create) {
  CMasterCategory* category = FindCategory(areaId, categoryId);
  return category != nullptr ? category->FindOrAddMustOutcome(links, kraId, name, create) : -1;
}

std::int32_t CAreaOfManagementList::FindKRAOfMustOutcome(std::int32_t areaId, std::int32_t categoryId,
                                                         const std::string& name) const {
  const CMasterCategory* category = FindCategory(areaId, categoryId);
  return category != nullptr ? category->FindKRAOfMustOutcome(name) : -1;
}

std::string CAreaOfManagementList::GetAreaName(std::int32_t areaId) const {
  std::string name;
  VisitArea(areaId, [&](const auto& area) { name = area.name; });
  return name;
}

// Gives null both for an unknown area and for a category that this area does not hold; the
// category getters below rely on that single check.
CMasterCategory* CAreaOfManagementList::FindCategory(std::int32_t areaId, std::int32_t categoryId) const {
  CMasterCategory* found = nullptr;
  VisitArea(areaId, [&](const auto& area) { found = area.FindById(categoryId); });
  return found;
}

int CAreaOfManagementList::GetCategoryCount(std::int32_t areaId) const {
  int count = 0;
  VisitArea(areaId, [&](const auto& area) { count = area.GetCount(); });
  return count;
}

std::string CAreaOfManagementList::GetCategoryName(std::int32_t areaId, int index) const {
  std::string name;
  VisitArea(areaId, [&](const auto& area) { name = area.GetCategoryName(index); });
  return name;
}

std::string CAreaOfManagementList::GetCategoryNameById(std::int32_t areaId, std::int32_t categoryId) const {
  const CMasterCategory* category = FindCategory(areaId, categoryId);
  return category != nullptr ? velm::RtfToPlainText(category->name) : std::string();
}

int CAreaOfManagementList::GetMustOutcomeCount(std::int32_t areaId, std::int32_t categoryId) const {
  const CMasterCategory* category = FindCategory(areaId, categoryId);
  return category != nullptr ? category->GetTotalMustOutcomeCount() : 0;
}

std::string CAreaOfManagementList::GetMustOutcomeName(std::int32_t areaId, std::int32_t categoryId,
                                                      int index) const {
  const CMasterCategory* category = FindCategory(areaId, categoryId);
  const CMustOutcome* found = category != nullptr ? category->GetMustOutcomeByFlatIndex(index) : nullptr;
  return found != nullptr ? velm::RtfToPlainText(found->text) : std::string();
}

std::string CAreaOfManagementList::GetMustOutcomeNameById(std::int32_t areaId, std::int32_t categoryId,
                                                          std::int32_t mustOutcomeId, std::int32_t kraId) const {
  const CMasterCategory* category = FindCategory(areaId, categoryId);
  if (category == nullptr) return {};
  const CMustOutcome* found = nullptr;
  // A negative kraId asks for a must outcome held by the category itself; otherwise only the named
  // key result area is searched, and an unknown one gives the empty text.
  if (kraId < 0) {
    found = category->FindMustOutcome(mustOutcomeId);
  } else if (const CKeyResultArea* kra = category->FindKRA(kraId)) {
    found = kra->FindMustOutcome(mustOutcomeId);
  }
  return found != nullptr ? velm::RtfToPlainText(found->text) : std::string();
}

bool CAreaOfManagementList::MustOutcomeExists(std::int32_t areaId, std::int32_t categoryId,
                                              std::int32_t mustOutcomeId) const {
  const CMasterCategory* category = FindCategory(areaId, categoryId);
  return category != nullptr && category->FindMustOutcome(mustOutcomeId) != nullptr;
}

// The id is stored without a check that such an area exists.
void CAreaOfManagementList::SetCurrentId(std::int32_t areaId, int kind) {
  if (kind == kProfessionalArea) {
    currentProfessionalId = areaId;
  } else if (kind == kPersonalArea) {
    currentPersonalId = areaId;
  } else {
    currentCompanyId = areaId;
  }
}

// Takes the larger of the areas' own counters and the highest category id plus one. With counters
// up to 5 and a category 7 the answer is 8; with a counter at 9 and ids up to 6 it is 9. A plan
// without areas gives 0.
std::int32_t CAreaOfManagementList::NextFreeCategoryId() const {
  std::int32_t next = 0;
  VisitAreas([&](const auto& area, AreaKind) { next = std::max(next, area.nextCategoryId); });
  VisitCategories([&](const CMasterCategory& category) { next = std::max(next, category.id + 1); });
  return next;
}

// Starting from -1 lets a caller add one and get 0 for a plan without must outcomes.
std::int32_t CAreaOfManagementList::HighestMustOutcomeId() const {
  std::int32_t highest = -1;
  VisitCategories([&](const CMasterCategory& category) { highest = std::max(highest, category.HighestMustOutcomeId()); });
  return highest;
}

void CAreaOfManagementList::Save(velm::ArchiveWriter& archive) const {
  SaveAreas(archive, professionalAreas);
  SaveAreas(archive, personalAreas);
  SaveAreas(archive, companyAreas);
  archive.WriteInt(nextAreaId);
}

// Each version test must match what plans of that version contain, or every later read is shifted.
// Below 130 only the counter is read; from 130 to 141 there are professional and personal areas
// but no company areas.
void CAreaOfManagementList::Load(velm::ArchiveReader& archive, int version) {
  if (version >= 130) {
    LoadAreas(archive, version, professionalAreas);
    LoadAreas(archive, version, personalAreas);
  }
  if (version >= 142) LoadAreas(archive, version, companyAreas);
  nextAreaId = archive.ReadInt();
}

// Destroys the areas directly. Unlike the Delete methods it takes no links, so it neither releases
// projects nor drops outcome lists.
void CAreaOfManagementList::RemoveAll() {
  professionalAreas.clear();
  personalAreas.clear();
  companyAreas.clear();
}
