#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "categories/master_category.h"

// One numbered line under a role: a responsibility, a resource.
struct CRoleItem {
  std::string text;
  std::int32_t number = -1;

  std::string FormatNumber() const { return std::to_string(number); }
};

// A role the user plays in a personal category, with its numbered items.
class CFulfillmentRole {
 public:
  std::string name;
  std::vector<std::unique_ptr<CRoleItem>> items;
  std::int32_t number = -1;

  CRoleItem& NewRoleItem();
  int GetRoleItemCount() const { return static_cast<int>(items.size()); }
  CRoleItem* GetRoleItem(int index) const;
  void DeleteRoleItem(int index);
  velm::PopupMenu TrackRoleItemNumberMenu(int index);
  int ApplyRoleItemNumber(int chosen);
  int SortRoleItemsByNumber(int index);
  std::string FormatNumber() const { return std::to_string(number); }

 private:
  int numberMenuIndex_ = -1;
};

// A master category of fulfilment: one part of the user's personal life.
class CFulfillmentCategory : public CMasterCategory {
 public:
  CFulfillmentCategory() : CMasterCategory(CategoryFamily::Fulfillment) {}

  std::string description;
  std::vector<std::unique_ptr<CFulfillmentRole>> roles;

  CFulfillmentRole& NewRole();
  int GetRoleCount() const { return static_cast<int>(roles.size()); }
  CFulfillmentRole* GetRole(int index) const;
  void DeleteRole(int index);
  velm::PopupMenu TrackRoleNumberMenu(int index);
  int ApplyRoleNumber(int chosen);
  int SortRolesByNumber(int index);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
  static constexpr std::size_t kMinStoredBytes = 22;

 private:
  void ConvertRichTexts(velm::ArchiveReader& archive);

  int roleMenuIndex_ = -1;
};
