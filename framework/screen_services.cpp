#include "framework/screen_services.h"

#include "platform/qt/qt_ui.h"

namespace velm {
namespace {

Ui* screenUi = nullptr;
Navigator* navigator = nullptr;

}  // namespace

void SetScreenUi(Ui* ui) { screenUi = ui; }

Ui& ScreenUi() {
  if (screenUi) return *screenUi;
  static QtUi fallback;
  return fallback;
}

void SetNavigator(Navigator* newNavigator) { navigator = newNavigator; }
Navigator* GetNavigator() { return navigator; }

}  // namespace velm
