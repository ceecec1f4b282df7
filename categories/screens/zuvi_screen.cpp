#include "categories/screens/zuvi_screen.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"

CZuviScreen::CZuviScreen(ScreenContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
}

CAreaOfManagementList& CZuviScreen::areas() const { return context_.Document().GetAreaList(); }

void CZuviScreen::SetView(int group, int screen, velm::Time date) {
  group_ = group;
  screen_ = screen;
  date_ = date;
  if (group == group::kZuvi) ShowCurrentArea(screen);
}
