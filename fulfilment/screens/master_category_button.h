#pragma once

#include "framework/drop_down_button.h"

class ScreenContext;

// The More Fulfillment chooser on the section's banner: it names the master
// category the pages show and drops the menu of every category of every
// area; a choice makes it the document's selection and shows the same page
// again, so every box reads the new category.
class CMasterCategoryButton : public CDropDownButton {
  Q_OBJECT

 public:
  CMasterCategoryButton(ScreenContext& context, QWidget* parent);

  velm::PopupMenu BuildMenu() override;
  void SetView(int group, int screen, velm::Time date) override;
  void OnCommand(int commandId) override;

 private:
  ScreenContext& context_;
};
