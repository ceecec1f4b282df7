// Starts a bare Qt window ("bare") or the program with a plan ("velm PLAN")
// and writes on its standard output two moments on the monotonic clock, in
// milliseconds: when its main window was first shown, and when it was drawn
// and settled, that is when the last paint of the main window ended before
// the window stayed unchanged for a while. Then it ends as the program ends
// and writes its peak resident memory in kB.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/cost.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "platform/heap_pages.h"
#include "shell/program.h"

namespace {

// Long enough that no paint still under way is missed.
constexpr int kSettledAfterMs = 400;

class PaintWatch : public QObject {
 public:
  explicit PaintWatch(const char* windowClass) : windowClass_(windowClass) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kSettledAfterMs);
    QObject::connect(&quiet_, &QTimer::timeout, [this] {
      std::printf("%.3f %.3f\n", firstShownMs_, lastPaintEndMs_);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
    auto* const window = qobject_cast<QWindow*>(watched);
    if (!window || !IsMainWindow(*window)) return false;
    if (firstShownMs_ == 0 && (event->type() != QEvent::Expose || !window->isExposed())) return false;
    // The window paints and shows what it painted before the event returns.
    watched->event(event);
    lastPaintEndMs_ = MonotonicMs();
    if (firstShownMs_ == 0) firstShownMs_ = lastPaintEndMs_;
    quiet_.start();
    return true;
  }

 private:
  bool IsMainWindow(const QWindow& window) const {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowHandle() == &window) return widget->inherits(windowClass_);
    }
    return false;
  }

  const char* windowClass_;
  QTimer quiet_;
  double firstShownMs_ = 0;
  double lastPaintEndMs_ = 0;
};

// The process's own high-water mark; its rusage would also count the
// parent's memory, which a spawned child shares until it runs this program.
long PeakKilobytes() {
  const velm::ReadResult status = velm::ReadWholeFile("/proc/self/status");
  const std::string text(status.bytes.begin(), status.bytes.end());
  const std::size_t at = text.find("VmHWM:");
  return at == std::string::npos ? 0 : std::stol(text.substr(at + 6));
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
  // A blinking text cursor would never let the window settle.
  QApplication::setCursorFlashTime(0);
  PaintWatch watch(bare ? "QWidget" : "CMainFrame");
  application.installEventFilter(&watch);
  const int code = Run(bare, application);
  std::printf("%ld\n", PeakKilobytes());
  return code;
}
