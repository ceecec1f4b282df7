#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  // Pin what the clock and the text functions depend on; tests that need
  // another zone set it themselves.
  setenv("TZ", "UTC0", 1);
  tzset();
  std::setlocale(LC_ALL, "C");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
