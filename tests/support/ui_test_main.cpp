#include <gtest/gtest.h>

#include <QApplication>
#include <QHashSeed>
#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <ctime>

// Every screen test starts the same: offscreen, UTC unless a test sets its
// zone, the C locale, one style and a fixed hash seed.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("TZ", "UTC0", 1);
  tzset();
  setenv("LC_ALL", "C", 1);
  std::setlocale(LC_ALL, "C");
  QHashSeed::setDeterministicGlobalSeed();
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale::c());
  QApplication::setStyle("Fusion");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
