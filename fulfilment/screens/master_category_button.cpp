#include "fulfilment/screens/master_category_button.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "fulfilment/master_category_menu.h"

CMasterCategoryButton::CMasterCategoryButton(ScreenContext& context, QWidget* parent)
    : CDropDownButton(parent), context_(context) {
  setObjectName(QStringLiteral("masterCategoryButton"));
}

velm::PopupMenu CMasterCategoryButton::BuildMenu() { return velm::MasterCategoryMenu(context_.Document().GetAreaList()); }

// The name is looked up on every address, so a category renamed or deleted
// elsewhere never leaves its old name behind.
void CMasterCategoryButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  if (group != group::kFulfillment) return;
  setText(QString::fromStdString(velm::MasterCategoryCaption(context_.Document())));
  update();
}

void CMasterCategoryButton::OnCommand(int commandId) {
  if (velm::ChooseMasterCategory(context_.Document(), commandId)) context_.GoTo(group(), screen(), date());
}
