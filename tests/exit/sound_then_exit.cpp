// A sound played, then the program ends, as the program owns its sounds.
// Run under memcheck: a Qt object that outlives the application object (in a
// static, ended by an exit handler) reads and writes memory Qt has freed.
#include <QApplication>
#include <QTimer>

#include "framework/screen_services.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const velm::ProgramSounds sounds;
  velm::ScreenSounds().Play(velm::SoundEffects::kCelebrate);
  // Long enough for the sound to load, which happens beside the program
  // (slowly under memcheck): only a loaded sound holds Qt's shared sample.
  QTimer::singleShot(1500, &application, &QApplication::quit);
  return QApplication::exec();
}
