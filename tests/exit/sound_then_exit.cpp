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
  QTimer::singleShot(100, &application, &QApplication::quit);
  return QApplication::exec();
}
