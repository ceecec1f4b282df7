#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "categories/fulfillment_category.h"
#include "categories/improvement_category.h"
#include "core/popup_menu.h"
#include "platform/archive.h"

// An area of management and its numbered master categories. Category ids
// come from the area's counter, kept above every category id of the plan
// (the caller passes the lowest id still free in the plan), because the
// weekly Roles screens key their lists by the kind of area and the category
// id alone.
template <class Category>
class ManagementArea {
 public:
  std::string name;
  std::int32_t id = -1;
  std::vector<std::unique_ptr<Category>> categories;
  std::int32_t nextCategoryId = 0;

  int GetCount() const { return static_cast<int>(categories.size()); }
  Category* GetAt(int index) const;
  Category* FindById(std::int32_t categoryId) const;
  // Plain text of the name; empty out of range.
  std::string GetCategoryName(int index) const;
  Category& NewCategory(std::int32_t lowestFreeId);
  // The plan deletes through CAreaOfManagementList::DeleteCategory, which
  // also clears what other records file under the category.
  void DeleteCategory(int index);
  std::int32_t FindOrAddCategory(const std::string& categoryName, bool create, std::int32_t lowestFreeId);
  velm::PopupMenu TrackCategoryNumberMenu(int index);
  int ApplyCategoryNumber(int chosen);
  int SortCategoriesByNumber(int index);

 protected:
  void SaveCategories(velm::ArchiveWriter& archive) const;
  void LoadCategories(velm::ArchiveReader& archive, int version);

 private:
  int numberMenuIndex_ = -1;
};

// A professional or a company area; company areas sit in the chooser under
// their company, department and team.
class CImprovementArea : public ManagementArea<CImprovementCategory> {
 public:
  std::string company;
  std::string department;
  std::string team;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
  static constexpr std::size_t kMinStoredBytes = 13;
};

// A personal area.
class CFulfillmentArea : public ManagementArea<CFulfillmentCategory> {
 public:
  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
  static constexpr std::size_t kMinStoredBytes = 13;
};

extern template class ManagementArea<CImprovementCategory>;
extern template class ManagementArea<CFulfillmentCategory>;
