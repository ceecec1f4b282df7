#pragma once

#include <optional>
#include <utility>

#include "core/planner_dialogs.h"
#include "platform/clipboard.h"
#include "platform/dates.h"
#include "platform/qt/sound_effects.h"
#include "platform/random_numbers.h"
#include "platform/sound_player.h"
#include "platform/ui.h"

namespace velm {

// Moves the program to a screen address; the main view answers it.
class Navigator {
 public:
  virtual ~Navigator() = default;
  virtual void GoTo(int group, int screen, Time date) = 0;
};

// The message boxes and the navigation that screens reach without knowing the
// main window. The program sets them at start; tests set scripted ones.
void SetScreenUi(Ui* ui);
Ui& ScreenUi();
void SetNavigator(Navigator* navigator);
// Null until the main view exists; navigation then does nothing.
Navigator* GetNavigator();

// A service of the screens (a dialog, the pop-up menus, the sounds) that the
// program answers with its Qt form and a test, for its scope, with its own.
template <class Interface>
Interface*& InstalledScreenService() {
  static Interface* installed = nullptr;
  return installed;
}

// The installed service, else the one program-wide QtForm. A QtForm kept
// here holds no Qt object (a dialog lives on the stack while it shows): this
// static ends in an exit handler, after the application object, and a Qt
// object ended there frees memory that Qt has already freed.
template <class Interface, class QtForm>
Interface& ScreenService() {
  if (Interface* installed = InstalledScreenService<Interface>()) return *installed;
  static QtForm qtForm;
  return qtForm;
}

// A service whose Qt form works on what the caller holds (the open plan):
// the installed one, else a form made for this use from the arguments.
template <class Interface, class QtForm>
class BoundScreenService {
 public:
  template <class... Args>
  explicit BoundScreenService(Args&... args) {
    if (!InstalledScreenService<Interface>()) form_.emplace(args...);
  }
  Interface& get() { return form_ ? *form_ : *InstalledScreenService<Interface>(); }

 private:
  std::optional<QtForm> form_;
};

template <class Interface>
class ScopedScreenService {
 public:
  explicit ScopedScreenService(Interface& service)
      : previous_(std::exchange(InstalledScreenService<Interface>(), &service)) {}
  ~ScopedScreenService() { InstalledScreenService<Interface>() = previous_; }
  ScopedScreenService(const ScopedScreenService&) = delete;
  ScopedScreenService& operator=(const ScopedScreenService&) = delete;

 private:
  Interface* previous_;
};

// Every pop-up menu of the screens shows through this.
PopupMenuTracker& ScreenMenus();

// The sounds, played only while "Play Sounds" is on: the frame decides.
// Silent while no ProgramSounds lives.
SoundPlayer& ScreenSounds();

// The program's sounds, installed for the screens while it lives. Its Qt
// objects must end before the application object: the program keeps it in
// the scope of its application object, never in a static.
class ProgramSounds {
 private:
  SoundEffects sounds_;
  ScopedScreenService<SoundPlayer> installed_{sounds_};
};

Clipboard& ScreenClipboard();

RandomNumbers& ScreenRandomNumbers();

}  // namespace velm
