/*
 * Tracks which area of management is shown, builds the menu to pick or edit one, and carries out
 * that menu's commands. A change of the shown id is followed by UpdateCaption, which stores it as
 * the remembered one of its kind and passes it on to the list. The company menu has to be built
 * before a company area can be chosen from it, because building it fills the id table that
 * ChooseArea reads.
 */
#include "categories/area_chooser.h"

#include "core/command_ids.h"
#include "core/screen_ids.h"

namespace velm {
namespace {

constexpr const char* kNoArea = "<No Area of Management>";
constexpr const char* kNoAreaItem = "<My Area of Management>";
constexpr const char* kDeleteQuestion = "Are You Sure You Want to Delete this Area of Management?";
// Both ends count, hence the 1: 2800 - 2700 + 1 = 101.
constexpr int kListedAreas = command::kLastListedArea - command::kFirstListedArea + 1;

// The remembered area may have been deleted since, so its id is kept only if the list still holds
// it. With the ids 4, 7 and 9, a remembered 7 stays 7, while a remembered 5 gives 4; an empty list
// gives -1.
template <class Area>
std::int32_t RememberedOrFirst(const std::vector<std::unique_ptr<Area>>& areas, std::int32_t remembered) {
  for (const auto& area : areas) {
    if (area->id == remembered) return remembered;
  }
  return areas.empty() ? -1 : areas.front()->id;
}

template <class Area>
std::int32_t FirstId(const std::vector<std::unique_ptr<Area>>& areas) {
  return areas.empty() ? -1 : areas.front()->id;
}

}  // namespace

// Past the listed range the full index is added, not the index less 101. Position 101 becomes
// kFurtherAreas + 101, and ItemIndex undoes this with one subtraction.
int AreaChooser::ItemCommand(int index) {
  return index < kListedAreas ? command::kFirstListedArea + index : command::kFurtherAreas + index;
}

std::optional<int> AreaChooser::ItemIndex(int command) {
  if (command >= command::kFirstListedArea && command <= command::kLastListedArea) {
    return command - command::kFirstListedArea;
  }
  // A smaller offset would stand for a position that has its id in the listed range, so it is not
  // taken for an area. There is no upper limit here; ChooseArea checks whether the position
  // exists.
  if (command >= command::kFurtherAreas + kListedAreas) return command - command::kFurtherAreas;
  return std::nullopt;
}

// A screen that is neither professional nor personal counts as a company one, which also covers
// the time before the first SetView.
AreaKind AreaChooser::kind() const {
  if (screen_ == screen::kZuviProfessional) return kProfessionalArea;
  if (screen_ == screen::kZuviPersonal) return kPersonalArea;
  return kCompanyArea;
}

std::int32_t& AreaChooser::Remembered(int kind) {
  if (kind == kProfessionalArea) return professionalAreaId_;
  if (kind == kPersonalArea) return personalAreaId_;
  return companyAreaId_;
}

void AreaChooser::SetView(CAreaOfManagementList& areas, int group, int screen) {
  // Both members must be set before UpdateCaption reads them. With the old group still in place,
  // hiding the area would overwrite its remembered id with -1.
  group_ = group;
  screen_ = screen;
  // Leaving the group hides the area but keeps the remembered ids, so that a later visit finds its
  // area again. If none was shown, the list is not told a second time.
  if (group != group::kZuvi) {
    if (shownAreaId_ == -1) return;
    shownAreaId_ = -1;
    UpdateCaption(areas);
    return;
  }
  switch (screen) {
    case screen::kZuviProfessional:
      shownAreaId_ = RememberedOrFirst(areas.professionalAreas, professionalAreaId_);
      break;
    case screen::kZuviPersonal: shownAreaId_ = RememberedOrFirst(areas.personalAreas, personalAreaId_); break;
    case screen::kZuviCompany: shownAreaId_ = RememberedOrFirst(areas.companyAreas, companyAreaId_); break;
    default: break;
  }
  UpdateCaption(areas);
}

// Outside the ZUVI screens no area is remembered, though the list's current
// company area then becomes none.
void AreaChooser::UpdateCaption(CAreaOfManagementList& areas) {
  if (group_ == group::kZuvi) Remembered(kind()) = shownAreaId_;
  areas.SetCurrentId(shownAreaId_, screen_);
}

std::string AreaChooser::Caption(const CAreaOfManagementList& areas) const {
  const std::string name = areas.GetAreaName(shownAreaId_);
  return name.empty() ? kNoArea : name;
}

void AreaChooser::SetCurrentId(std::int32_t areaId, int kind) { Remembered(kind) = areaId; }

MenuItem AreaChooser::AreaItem(const std::string& name, int index, std::int32_t areaId) const {
  return MenuItem::Command(name, ItemCommand(index), areaId == shownAreaId_);
}

PopupMenu AreaChooser::BuildMenu(const CAreaOfManagementList& areas) {
  PopupMenu menu;
  int count = 0;
  // For these two kinds the menu position is the index in the list, so ChooseArea can look the
  // area up without a table.
  const auto listAll = [&](const auto& list) {
    count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) menu.items.push_back(AreaItem(list[i]->name, i, list[i]->id));
  };
  switch (kind()) {
    case kProfessionalArea: listAll(areas.professionalAreas); break;
    case kPersonalArea: listAll(areas.personalAreas); break;
    default:
      count = areas.GetCompanyCount();
      if (count > 0) menu.items = CompanyItems(areas);
      break;
  }
  // The placeholder is disabled and carries command 0, so an empty list still shows a line but
  // offers no choice.
  if (count == 0) menu.items.push_back(MenuItem::Command(kNoAreaItem, 0, false, false));
  // Modify and Delete act on the shown area, so they are disabled without one; ModifyArea and
  // DeleteArea test the same condition again.
  const bool shown = shownAreaId_ != -1;
  menu.items.push_back(MenuItem::Separator());
  menu.items.push_back(MenuItem::Command("New Area of Management...", command::kNewArea));
  menu.items.push_back(MenuItem::Command("Modify Area of Management...", command::kModifyArea, false, shown));
  menu.items.push_back(MenuItem::Command("Delete Area of Management", command::kDeleteArea, false, shown));
  return menu;
}

// One pop-up per company: its company-level areas, then one pop-up per
// department holding the department's area and then its teams' areas. An
// area is offered where its name matches its company, department or team.
std::vector<MenuItem> AreaChooser::CompanyItems(const CAreaOfManagementList& areas) {
  chooserCompanyIds_.clear();
  // An area's position is the size of the id table before its id is appended, and it counts on
  // through the nested pop-ups. If the first company offers two areas, they take 0 and 1, and the
  // next area offered, under whichever company, takes 2.
  const auto offer = [&](MenuItem& popup, const CImprovementArea& area) {
    popup.submenu.push_back(AreaItem(area.name, static_cast<int>(chooserCompanyIds_.size()), area.id));
    chooserCompanyIds_.push_back(area.id);
  };
  std::vector<MenuItem> items;
  for (const std::string& company : areas.CompanyNames()) {
    MenuItem companyMenu = MenuItem::Popup(company, {});
    for (const auto& area : areas.companyAreas) {
      if (area->company == company && area->name == company) offer(companyMenu, *area);
    }
    for (const std::string& department : areas.DepartmentsOf(company)) {
      MenuItem departmentMenu = MenuItem::Popup(department, {});
      for (const auto& area : areas.companyAreas) {
        if (area->company == company && area->name == department) offer(departmentMenu, *area);
      }
      // A second pass over the areas puts the teams after the department's own area, whatever
      // order the list stores them in.
      for (const auto& area : areas.companyAreas) {
        if (area->company == company && area->department == department && area->name == area->team) {
          offer(departmentMenu, *area);
        }
      }
      companyMenu.submenu.push_back(std::move(departmentMenu));
    }
    items.push_back(std::move(companyMenu));
  }
  return items;
}

bool AreaChooser::RunCommand(CAreaOfManagementList& areas, PlanLinks links, int command,
                             AreaChooserDialogs& dialogs, Ui& ui) {
  // An area command ends here even if its position no longer names an area; ChooseArea then
  // returns false and the switch is not reached.
  if (const std::optional<int> index = ItemIndex(command)) return ChooseArea(areas, *index);
  switch (command) {
    case command::kNewArea: return NewArea(areas, dialogs);
    case command::kModifyArea: return ModifyArea(areas, dialogs);
    case command::kDeleteArea: return DeleteArea(areas, links, ui);
    default: return false;
  }
}

bool AreaChooser::ChooseArea(CAreaOfManagementList& areas, int index) {
  std::int32_t chosen = -1;
  switch (kind()) {
    case kProfessionalArea:
      if (const auto* area = areas.GetProfessionalAt(index)) chosen = area->id;
      break;
    case kPersonalArea:
      if (const auto* area = areas.GetPersonalAt(index)) chosen = area->id;
      break;
    default:
      // The table dates from the last company menu, and an area may have been deleted since. The
      // position is therefore checked against the table and the id against the list; if either
      // fails, the shown area stays.
      if (index < static_cast<int>(chooserCompanyIds_.size()) && areas.FindCompany(chooserCompanyIds_[index])) {
        chosen = chooserCompanyIds_[index];
      }
      break;
  }
  if (chosen == -1) return false;
  shownAreaId_ = chosen;
  UpdateCaption(areas);
  return true;
}

bool AreaChooser::NewArea(CAreaOfManagementList& areas, AreaChooserDialogs& dialogs) {
  std::int32_t made = -1;
  switch (kind()) {
    case kProfessionalArea:
      if (const auto* area = areas.NewProfessional(&dialogs)) made = area->id;
      break;
    case kPersonalArea:
      if (const auto* area = areas.NewPersonal(&dialogs)) made = area->id;
      break;
    default:
      if (const auto* area = areas.NewCompany(&dialogs)) made = area->id;
      break;
  }
  // When no area was made the old one stays shown, yet UpdateCaption still runs and sets the
  // list's current id again.
  if (made != -1) shownAreaId_ = made;
  UpdateCaption(areas);
  return made != -1;
}

bool AreaChooser::ModifyArea(CAreaOfManagementList& areas, AreaChooserDialogs& dialogs) {
  if (shownAreaId_ == -1) return false;
  const std::optional<NewAreaDetails> details =
      dialogs.AskModifyArea(kind(), shownAreaId_, areas.GetAreaName(shownAreaId_));
  // The area is looked up only after the dialog has returned, so no pointer has to outlast changes
  // made while it was open. Without details the area stays as it is and the result is false.
  if (details) {
    switch (kind()) {
      case kProfessionalArea:
        if (auto* area = areas.FindProfessional(shownAreaId_)) area->name = details->name;
        break;
      case kPersonalArea:
        if (auto* area = areas.FindPersonal(shownAreaId_)) area->name = details->name;
        break;
      default:
        if (auto* area = areas.FindCompany(shownAreaId_)) {
          area->name = details->name;
          area->company = details->company;
          area->department = details->department;
          area->team = details->team;
        }
        break;
    }
  }
  UpdateCaption(areas);
  return details.has_value();
}

bool AreaChooser::DeleteArea(CAreaOfManagementList& areas, PlanLinks& links, Ui& ui) {
  if (shownAreaId_ == -1) return false;
  if (ui.Message(kDeleteQuestion, {}, MessageButtons::YesNo) != Answer::Yes) return false;
  // The shown id names a deleted record after this step, so it moves to the first area left.
  // Deleting 4 out of 4 and 7 shows 7; deleting the last area gives -1, which UpdateCaption then
  // stores as the remembered id too.
  switch (kind()) {
    case kProfessionalArea:
      areas.DeleteProfessional(links, shownAreaId_);
      shownAreaId_ = FirstId(areas.professionalAreas);
      break;
    case kPersonalArea:
      areas.DeletePersonal(links, shownAreaId_);
      shownAreaId_ = FirstId(areas.personalAreas);
      break;
    default:
      areas.DeleteCompany(links, shownAreaId_);
      shownAreaId_ = FirstId(areas.companyAreas);
      break;
  }
  UpdateCaption(areas);
  return true;
}

}  // namespace velm
