/*
 * Sets up the heap and time zone before Qt starts, then runs the program.
 */
#include <QApplication>

#include "platform/dates.h"
#include "platform/heap_pages.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
  velm::UseLargePagesForHeap();
  velm::PinLocalTimeZone();
  QApplication application(argc, argv);
  return RunVelmWendrel(application);
}
