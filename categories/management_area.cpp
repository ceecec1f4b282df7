/*
 * Keeps one area's master categories in an owning list and moves that list to and from the plan's
 * archive. Positions, numbering and sorting are left to the shared numbered helpers, while new ids
 * come from a counter held by the area and stored after its categories. Both kinds of area use the
 * same template, instantiated here, and add their version checks and own fields around it.
 */
#include "categories/management_area.h"

#include <algorithm>

#include "categories/numbered_list.h"
#include "platform/rtf_to_plain.h"

template <class Category>
Category* ManagementArea<Category>::GetAt(int index) const {
  return numbered::At(categories, index);
}

template <class Category>
Category* ManagementArea<Category>::FindById(std::int32_t categoryId) const {
  const auto found = std::find_if(categories.begin(), categories.end(),
                                  [&](const auto& category) { return category->id == categoryId; });
  return found != categories.end() ? found->get() : nullptr;
}

template <class Category>
std::string ManagementArea<Category>::GetCategoryName(int index) const {
  const Category* category = GetAt(index);
  return category != nullptr ? velm::RtfToPlainText(category->name) : std::string();
}

template <class Category>
Category& ManagementArea<Category>::NewCategory(std::int32_t lowestFreeId) {
  auto created = std::make_unique<Category>();
  // The larger value wins, so an id is repeated neither within the area nor in the plan: with a
  // counter of 4 and a lowest free id of 9 the category gets 9 and the counter becomes 10.
  created->id = std::max(nextCategoryId, lowestFreeId);
  nextCategoryId = created->id + 1;
  return numbered::Append(categories, std::move(created));
}

template <class Category>
void ManagementArea<Category>::DeleteCategory(int index) {
  numbered::Remove(categories, index);
}

template <class Category>
std::int32_t ManagementArea<Category>::FindOrAddCategory(const std::string& categoryName, bool create,
                                                         std::int32_t lowestFreeId) {
  for (const auto& category : categories) {
    // A stored name may be RTF, so the comparison is made on its plain text; case counts and the
    // first match wins.
    if (velm::RtfToPlainText(category->name) == categoryName) return category->id;
  }
  if (!create) return -1;
  Category& created = NewCategory(lowestFreeId);
  created.name = categoryName;
  return created.id;
}

template <class Category>
velm::PopupMenu ManagementArea<Category>::TrackCategoryNumberMenu(int index) {
  // Remembered because ApplyCategoryNumber is given only the chosen entry and takes the category
  // from here; it is -1 until a menu has been asked for.
  numberMenuIndex_ = index;
  return numbered::NumberMenu(categories, index);
}

template <class Category>
int ManagementArea<Category>::ApplyCategoryNumber(int chosen) {
  return numbered::ApplyNumber(categories, numberMenuIndex_, chosen);
}

template <class Category>
int ManagementArea<Category>::SortCategoriesByNumber(int index) {
  return numbered::SortByNumber(categories, index);
}

template <class Category>
void ManagementArea<Category>::SaveCategories(velm::ArchiveWriter& archive) const {
  archive.WriteString(name);
  archive.WriteInt(id);
  archive.WriteCount(categories.size());
  for (const auto& category : categories) category->Save(archive);
  archive.WriteInt(nextCategoryId);
}

template <class Category>
void ManagementArea<Category>::LoadCategories(velm::ArchiveReader& archive, int version) {
  // The reads must follow SaveCategories field by field. Loaded categories are appended, so the
  // list has to be empty beforehand.
  name = archive.ReadString();
  id = archive.ReadInt();
  const std::size_t count = archive.ReadCount(Category::kMinStoredBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto category = std::make_unique<Category>();
    category->Load(archive, version);
    categories.push_back(std::move(category));
  }
  if (numbered::NumberUnplaced(categories)) archive.NoteChanged();
  nextCategoryId = archive.ReadInt();
}

template class ManagementArea<CImprovementCategory>;
template class ManagementArea<CFulfillmentCategory>;

void CImprovementArea::Save(velm::ArchiveWriter& archive) const {
  SaveCategories(archive);
  archive.WriteString(company);
  archive.WriteString(department);
  archive.WriteString(team);
}

void CImprovementArea::Load(velm::ArchiveReader& archive, int version) {
  // Below version 130 nothing is read and the area keeps its defaults; from 130 to 141 the
  // company, department and team stay as they were.
  if (version < 130) return;
  LoadCategories(archive, version);
  if (version >= 142) {
    company = archive.ReadString();
    department = archive.ReadString();
    team = archive.ReadString();
  }
}

void CFulfillmentArea::Save(velm::ArchiveWriter& archive) const { SaveCategories(archive); }

void CFulfillmentArea::Load(velm::ArchiveReader& archive, int version) {
  if (version >= 130) LoadCategories(archive, version);
}
