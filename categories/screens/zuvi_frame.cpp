/*
 * Hosts the group's screens in one frame, with two windows serving three screens. Table entries
 * without a factory are dropped before the base class sees them, and WindowOf sends the company
 * screen to the professional window instead. Printing is added after the base constructor, because
 * it reaches into the screen windows for their grids.
 */
#include "categories/screens/zuvi_frame.h"

#include <QPainter>
#include <vector>

#include "categories/screens/fulfillment_screen.h"
#include "categories/screens/improvement_screen.h"
#include "categories/screens/overview_grid.h"
#include "shell/screen_table.h"

namespace {

constexpr int kScreenInset = 3;

// The table's screens that have windows of their own; 704 shows in 702's.
ModuleSetup WithWindowsOnly(ModuleSetup setup) {
  // The setup is a copy, so the caller's table keeps its entries.
  std::erase_if(setup.screens, [](const ScreenEntry& entry) { return entry.make == nullptr; });
  return setup;
}

}  // namespace

CZuviFrame::CZuviFrame(const ModuleSetup& setup, ScreenContext& context, QWidget* parent)
    : CModuleWnd(WithWindowsOnly(setup), context, parent) {
  AddPrinting();
}

CImprovementScreen& CZuviFrame::improvementScreen() const {
  // The cast is unchecked and relies on the table making a CImprovementScreen for this screen.
  return *static_cast<CImprovementScreen*>(screenWindow(screen::kZuviProfessional));
}

CFulfillmentScreen& CZuviFrame::fulfillmentScreen() const {
  return *static_cast<CFulfillmentScreen*>(screenWindow(screen::kZuviPersonal));
}

int CZuviFrame::WindowOf(int screen) const {
  return screen == screen::kZuviCompany ? screen::kZuviProfessional : screen;
}

// Each screen's print kind prints one section, marked with the kind.
void CZuviFrame::AddPrinting() {
  // The first two entries share one grid, which picks professional or company areas by the screen
  // shown when it prints.
  const struct {
    int screen;
    CPlannerPane& grid;
    const char* title;
  } screens[] = {
      {screen::kZuviProfessional, improvementScreen().overviewGrid(), "ZUVI! (Professional)"},
      {screen::kZuviCompany, improvementScreen().overviewGrid(), "ZUVI! (Company)"},
      {screen::kZuviPersonal, fulfillmentScreen().overviewGrid(), "ZUVI! (Personal)"},
  };
  for (const auto& each : screens) {
    // The lookup doesn't go through the filtered setup, so the company screen's print kind is
    // still found.
    const int kind = FindScreen(group::kZuvi, each.screen)->printKind;
    printing().AddSection(TitledSection(kind, {&each.grid}, QString::fromLatin1(each.title)));
    printing().AddKind(kind, {kind});
  }
}

void CZuviFrame::resizeEvent(QResizeEvent* event) {
  CModuleWnd::resizeEvent(event);
  const QRect inside = rect().adjusted(kScreenInset, kScreenInset, -kScreenInset, -kScreenInset);
  // Both windows are sized, not just the visible one. A 300 by 200 frame gives each 294 by 194 at
  // (3, 3).
  for (const int screen : {screen::kZuviProfessional, screen::kZuviPersonal}) screenWindow(screen)->setGeometry(inside);
}

void CZuviFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}
