#include <QApplication>

#include "platform/dates.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
  velm::PinLocalTimeZone();
  QApplication application(argc, argv);
  return RunVelmWendrel(application);
}
