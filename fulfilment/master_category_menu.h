#pragma once

#include <string>

#include "core/popup_menu.h"

class CAreaOfManagementList;
class CVELMDoc;

namespace velm {

// The More Fulfillment chooser of master categories. Its caption names the
// chosen category as it is called now; while none is chosen (or the chosen
// one is gone) it says whether the plan has any area at all.
std::string MasterCategoryCaption(CVELMDoc& doc);

// Every master category of every area: one sub-menu for each area that has
// categories, the professional areas first, then the company and the
// personal ones; names in plain text, cut to 40 characters. The entries are
// numbered across all areas, however many there are.
PopupMenu MasterCategoryMenu(const CAreaOfManagementList& areas);

// Makes the category of a command from that menu the document's selection;
// false when no category has that command any longer.
bool ChooseMasterCategory(CVELMDoc& doc, int command);

}  // namespace velm
