/*
 * Gives the screens one program-wide access point each for message boxes, navigation, menus,
 * sounds, the clipboard and random numbers. The message boxes and the navigator are plain pointers
 * set from outside and not owned; the others prefer an installed service over their default form.
 */
#include "framework/screen_services.h"

#include "framework/popup_menu_tracker.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_ui.h"

namespace velm {
namespace {

Ui* screenUi = nullptr;
Navigator* navigator = nullptr;

// The default player, so that callers need no test for missing sounds.
class SilentSounds : public SoundPlayer {
 public:
  void Play(int) override {}
};

}  // namespace

void SetScreenUi(Ui* ui) { screenUi = ui; }

// The fallback is made at the first call that finds no Ui set; setting null returns to it.
Ui& ScreenUi() {
  if (screenUi) return *screenUi;
  static QtUi fallback;
  return fallback;
}

void SetNavigator(Navigator* newNavigator) { navigator = newNavigator; }
Navigator* GetNavigator() { return navigator; }

PopupMenuTracker& ScreenMenus() { return ScreenService<PopupMenuTracker, QtPopupMenuTracker>(); }

SoundPlayer& ScreenSounds() { return ScreenService<SoundPlayer, SilentSounds>(); }

Clipboard& ScreenClipboard() { return ScreenService<Clipboard, QtClipboard>(); }

RandomNumbers& ScreenRandomNumbers() { return ScreenService<RandomNumbers, TimeSeededRandomNumbers>(); }

}  // namespace velm
