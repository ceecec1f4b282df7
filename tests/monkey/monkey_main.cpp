// Random input over every screen of the program, headless, in this process:
//   velm-monkey [--seed N] [--minutes M] [--events N] [--plan small|decade|FILE] [--out DIR]
//               [--slow-ms MS]
// Writes DIR/events.log (the seed, one line per event, and the faults) and
// ends with 1 when a fault was found. A seed replays the same events.
#include <sys/stat.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "tests/monkey/monkey_run.h"

namespace {

bool Parse(int argc, char** argv, velm::monkey::RunSettings& settings) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--seed") {
      settings.seed = static_cast<std::uint32_t>(std::stoul(value));
    } else if (name == "--minutes") {
      settings.minutes = std::stod(value);
    } else if (name == "--events") {
      settings.events = std::stoi(value);
    } else if (name == "--slow-ms") {
      settings.slowMs = std::stoi(value);
    } else if (name == "--plan") {
      settings.plan = value;
    } else if (name == "--out") {
      settings.folder = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  velm::monkey::RunSettings settings;
  if (!Parse(argc, argv, settings)) {
    std::fprintf(stderr,
                 "usage: %s [--seed N] [--minutes M] [--events N] [--plan small|decade|FILE] [--out DIR]"
                 " [--slow-ms MS]\n",
                 argv[0]);
    return 2;
  }
  if (settings.minutes <= 0 && settings.events <= 0) settings.minutes = 1;
  if (settings.folder.empty()) settings.folder = "monkey-" + std::to_string(settings.seed);
  // The same screen, zone and desktop folders on every machine.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  const std::string desktop = settings.folder + "-desktop";
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    setenv(folder, desktop.c_str(), 1);
  }
  mkdir(desktop.c_str(), 0700);
  QApplication application(argc, argv);
  std::printf("monkey: seed %u, plan %s, log %s/events.log\n", settings.seed, settings.plan.c_str(),
              settings.folder.c_str());
  std::fflush(stdout);
  const std::vector<std::string> faults = velm::monkey::RunMonkey(settings);
  for (const std::string& fault : faults) std::fprintf(stderr, "monkey: %s\n", fault.c_str());
  std::printf("monkey: %s\n", faults.empty() ? "passed" : "FAILED");
  return faults.empty() ? 0 : 1;
}
