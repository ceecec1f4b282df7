#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "categories/management_area.h"
#include "categories/plan_links.h"
#include "platform/archive.h"

// The kind of an area is the number of the ZUVI screen that shows it.
enum AreaKind : int { kProfessionalArea = 702, kPersonalArea = 703, kCompanyArea = 704 };

// An area's name and, for a company area, the texts that place it in the
// chooser: company, then department, then team.
struct NewAreaDetails {
  std::string name;
  std::string company;
  std::string department;
  std::string team;
  friend bool operator==(const NewAreaDetails&, const NewAreaDetails&) = default;
};

// Asks which kind a new area named elsewhere (in the project dialog) is.
class AreaKindDialog {
 public:
  virtual ~AreaKindDialog() = default;
  // However the dialog is closed, the kind selected then counts; nullopt
  // only when it cannot be shown.
  virtual std::optional<AreaKind> AskAreaKind(const std::string& name) = 0;
};

// The dialogs that creating an area opens; the screens implement them.
class AreaDialogs : public AreaKindDialog {
 public:
  // "New Area of Management" for a new area of the kind, offering the default
  // name with `defaultNumber`; nullopt unless it ends with OK.
  virtual std::optional<NewAreaDetails> AskNewArea(AreaKind kind, std::int32_t defaultNumber) = 0;
};

// The plan's areas of management with everything they hold. Other records
// point into the tree by id and ask here for records and texts; an id that
// matches nothing finds nothing (-1, 0, null or the empty text).
class CAreaOfManagementList {
 public:
  std::vector<std::unique_ptr<CImprovementArea>> professionalAreas;
  std::vector<std::unique_ptr<CFulfillmentArea>> personalAreas;
  std::vector<std::unique_ptr<CImprovementArea>> companyAreas;
  std::int32_t nextAreaId = 0;
  // The area shown on each ZUVI screen; not saved.
  std::int32_t currentProfessionalId = -1;
  std::int32_t currentPersonalId = -1;
  std::int32_t currentCompanyId = -1;

  int GetTotalCount() const;
  // Over professional, then personal, then company areas.
  std::string GetNameByIndex(int index) const;
  int GetProfessionalCount() const { return static_cast<int>(professionalAreas.size()); }
  int GetPersonalCount() const { return static_cast<int>(personalAreas.size()); }
  int GetCompanyCount() const { return static_cast<int>(companyAreas.size()); }
  CImprovementArea* GetProfessionalAt(int index) const;
  CFulfillmentArea* GetPersonalAt(int index) const;
  CImprovementArea* GetCompanyAt(int index) const;
  CImprovementArea* FindProfessional(std::int32_t areaId) const;
  CFulfillmentArea* FindPersonal(std::int32_t areaId) const;
  CImprovementArea* FindCompany(std::int32_t areaId) const;

  // With `askWith` the name dialog comes first; null when it is cancelled.
  CImprovementArea* NewProfessional(AreaDialogs* askWith = nullptr);
  CFulfillmentArea* NewPersonal(AreaDialogs* askWith = nullptr);
  CImprovementArea* NewCompany(AreaDialogs* askWith = nullptr);
  // A deleted area or category takes along the weekly outcome lists filed
  // under its categories, and projects linked to its must outcomes are left
  // without one.
  void DeleteProfessional(PlanLinks& links, std::int32_t areaId);
  void DeletePersonal(PlanLinks& links, std::int32_t areaId);
  void DeleteCompany(PlanLinks& links, std::int32_t areaId);
  void DeleteCategory(PlanLinks& links, std::int32_t areaId, int index);

  // With `createWith` a missing area is made after asking for its kind.
  std::int32_t FindOrCreateByName(const std::string& name, AreaKindDialog* createWith = nullptr);
  std::int32_t FindOrAddCategory(std::int32_t areaId, const std::string& name, bool create);
  std::int32_t FindOrAddMustOutcome(PlanLinks& links, std::int32_t areaId, std::int32_t categoryId,
                                    std::int32_t kraId, const std::string& name, bool create);
  std::int32_t FindKRAOfMustOutcome(std::int32_t areaId, std::int32_t categoryId, const std::string& name) const;

  // Company areas as the company dialog offers them: the distinct non-empty
  // company texts, and a company's departments, in order of first appearance.
  std::vector<std::string> CompanyNames() const;
  std::vector<std::string> DepartmentsOf(const std::string& company) const;
  // The first company area of that company and department; null when none.
  CImprovementArea* FindCompanyArea(const std::string& company, const std::string& department) const;
  // The first company area with the same company, department and team.
  CImprovementArea* FindCompanyDuplicate(const NewAreaDetails& texts) const;
  // Names a company area after its deepest text, labelling that text
  // (" Co.", " Dept.", " Team") unless `autoLabel` is off; the name is
  // trimmed and empty when every text is.
  static void NameCompanyArea(NewAreaDetails& texts, bool autoLabel);
  // A company or department area changed from `before` to `after`: the
  // areas under it follow into the new company or department.
  void CarryOverCompanyChange(const NewAreaDetails& before, const NewAreaDetails& after);

  std::string GetAreaName(std::int32_t areaId) const;
  CMasterCategory* FindCategory(std::int32_t areaId, std::int32_t categoryId) const;
  int GetCategoryCount(std::int32_t areaId) const;
  std::string GetCategoryName(std::int32_t areaId, int index) const;
  std::string GetCategoryNameById(std::int32_t areaId, std::int32_t categoryId) const;
  int GetMustOutcomeCount(std::int32_t areaId, std::int32_t categoryId) const;
  std::string GetMustOutcomeName(std::int32_t areaId, std::int32_t categoryId, int index) const;
  std::string GetMustOutcomeNameById(std::int32_t areaId, std::int32_t categoryId, std::int32_t mustOutcomeId,
                                     std::int32_t kraId) const;
  // Unassigned must outcomes only.
  bool MustOutcomeExists(std::int32_t areaId, std::int32_t categoryId, std::int32_t mustOutcomeId) const;

  // Kind 702 or 703 sets that kind's current area; any other kind the company one.
  void SetCurrentId(std::int32_t areaId, int kind);
  std::int32_t GetCurrentProfessionalId() const { return currentProfessionalId; }
  std::int32_t GetCurrentPersonalId() const { return currentPersonalId; }
  std::int32_t GetCurrentCompanyId() const { return currentCompanyId; }

  // An id above every category id of the plan and every id an area has
  // handed out, so a deleted category's id is not given again.
  std::int32_t NextFreeCategoryId() const;
  // The highest must-outcome id of the plan, -1 for none.
  std::int32_t HighestMustOutcomeId() const;

  void Save(velm::ArchiveWriter& archive) const;
  // Appends what it reads: the caller empties the list first.
  void Load(velm::ArchiveReader& archive, int version);
  // The counter and the current ids keep their values.
  void RemoveAll();

 private:
  template <class Area>
  void DeleteArea(PlanLinks& links, AreaKind kind, std::vector<std::unique_ptr<Area>>& areas, std::int32_t areaId);
  template <class Area>
  void DeleteCategoryOf(PlanLinks& links, AreaKind kind, Area& area, int index);
  // Older plans numbered each area's categories from 0, so a list stays
  // while another category of the kind holds the id.
  void DropOutcomeLists(const PlanLinks& links, AreaKind kind, const std::vector<std::int32_t>& categoryIds) const;
  template <class Visit>
  bool VisitArea(std::int32_t areaId, Visit&& visit) const;
  template <class Visit>
  void VisitCategories(Visit&& visit) const;
  template <class Visit>
  void VisitAreas(Visit&& visit) const;
};
