#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "categories/area_of_management_list.h"
#include "core/popup_menu.h"
#include "platform/ui.h"

namespace velm {

// The dialogs the area chooser opens: those of a new area, and Modify's,
// which names a professional or personal area afresh, or places a company
// area anew (carrying the change over to the areas under it).
class AreaChooserDialogs : public AreaDialogs {
 public:
  virtual std::optional<NewAreaDetails> AskModifyArea(AreaKind kind, std::int32_t areaId,
                                                      const std::string& name) = 0;
};

// What the ZUVI banner's area chooser shows and does, without the button:
// the area shown on the ZUVI screen and one remembered area per kind, the
// caption, the menu (company areas nested by company and department) and
// its commands. It keeps the area list's current ids in step, which the
// ZUVI screens show.
class AreaChooser {
 public:
  // The command of the area at a position of the menu: the first 101 areas
  // take 2700 to 2800; a kind with more takes ids that meet no other command.
  static int ItemCommand(int index);
  // The position an area command stands for, nullopt for another command.
  static std::optional<int> ItemIndex(int command);

  // The address shown: in group 7 the screen's kind shows its remembered
  // area, or its first one; elsewhere no area is shown.
  void SetView(CAreaOfManagementList& areas, int group, int screen);
  // The shown area becomes the remembered one of the shown kind.
  void UpdateCaption(CAreaOfManagementList& areas);
  std::string Caption(const CAreaOfManagementList& areas) const;
  // Remembers an area of a kind for the next visit to its screen.
  void SetCurrentId(std::int32_t areaId, int kind);

  PopupMenu BuildMenu(const CAreaOfManagementList& areas);
  // A command of that menu; false when nothing changed.
  bool RunCommand(CAreaOfManagementList& areas, PlanLinks links, int command, AreaChooserDialogs& dialogs, Ui& ui);

  AreaKind kind() const;

 private:
  // Kind 702 or 703 remembers its own area, any other the company one.
  std::int32_t& Remembered(int kind);
  std::vector<MenuItem> CompanyItems(const CAreaOfManagementList& areas);
  MenuItem AreaItem(const std::string& name, int index, std::int32_t areaId) const;
  bool ChooseArea(CAreaOfManagementList& areas, int index);
  bool NewArea(CAreaOfManagementList& areas, AreaChooserDialogs& dialogs);
  bool ModifyArea(CAreaOfManagementList& areas, AreaChooserDialogs& dialogs);
  bool DeleteArea(CAreaOfManagementList& areas, PlanLinks& links, Ui& ui);

  int group_ = -1;
  int screen_ = -1;
  std::int32_t shownAreaId_ = -1;
  std::int32_t professionalAreaId_ = -1;
  std::int32_t personalAreaId_ = -1;
  std::int32_t companyAreaId_ = -1;
  // The company areas' ids in the order the last company menu offered them.
  std::vector<std::int32_t> chooserCompanyIds_;
};

}  // namespace velm
