// Starts a bare Qt window ("bare") or the program with a plan ("velm PLAN")
// and writes on its standard output the moment, on the monotonic clock in
// milliseconds, at which the main window was first shown on the screen; then
// it ends as the program ends and writes its peak resident memory in kB.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/cost.h"
#include "platform/dates.h"
#include "platform/heap_pages.h"
#include "shell/program.h"

namespace {

class FirstExposure : public QObject {
 public:
  explicit FirstExposure(const char* windowClass) : windowClass_(windowClass) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (seen_ || event->type() != QEvent::Expose) return false;
    const auto* window = qobject_cast<QWindow*>(watched);
    if (!window || !IsMainWindow(*window)) return false;
    seen_ = true;
    // The exposure paints the window before the loop comes back to this.
    QTimer::singleShot(0, [] {
      std::printf("%.3f\n", MonotonicMs());
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
    return false;
  }

 private:
  bool IsMainWindow(const QWindow& window) const {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowHandle() == &window) return widget->inherits(windowClass_);
    }
    return false;
  }

  const char* windowClass_;
  bool seen_ = false;
};

// The process's own high-water mark; its rusage would also count the
// parent's memory, which a spawned child shares until it runs this program.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

int Run(bool bare, QApplication& application) {
  if (!bare) return RunVelmWendrel(application);
  QWidget window;
  window.resize(800, 600);
  window.show();
  return application.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool bare = argc >= 2 && std::strcmp(argv[1], "bare") == 0;
  // The program's own start; the bare window is Qt's as it comes.
  if (!bare) {
    velm::UseLargePagesForHeap();
    velm::PinLocalTimeZone();
  }
  // The program reads its plan from the arguments after the mode.
  std::vector<char*> arguments{argv[0]};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());
  QApplication application(count, arguments.data());
  FirstExposure watcher(bare ? "QWidget" : "CMainFrame");
  application.installEventFilter(&watcher);
  const int code = Run(bare, application);
  std::printf("%ld\n", PeakKilobytes());
  return code;
}
