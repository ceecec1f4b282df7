#include "planners/daily_module_wnd.h"

#include "planners/daily_schedule_grid.h"
#include "planners/daily_schedule_screen.h"
#include "platform/date_format.h"

namespace {

constexpr int kCaptureScreen = 101;
constexpr int kCreateScreen = 102;
constexpr int kScheduleScreen = 103;

// The print kinds: the whole section, then each screen's own.
constexpr int kWholeSection = 1;
constexpr int kCapturePages = 2;
constexpr int kMasterPlanPages = 3;
constexpr int kCalendarPages = 23;

// A screen whose panes are not built yet: a white page.
QWidget* EmptyScreen(QWidget* parent, const char* name) {
  auto* screen = new QWidget(parent);
  screen->setObjectName(QString::fromLatin1(name));
  screen->setAutoFillBackground(true);
  QPalette colours = screen->palette();
  colours.setColor(QPalette::Window, Qt::white);
  screen->setPalette(colours);
  return screen;
}

}  // namespace

CDailyModuleWnd::CDailyModuleWnd(QWidget* parent)
    : QWidget(parent),
      capture_(EmptyScreen(this, "dailyCaptureScreen")),
      create_(EmptyScreen(this, "dailyCreateScreen")),
      schedule_(new CDailyScheduleScreen(this)) {
  setObjectName(QStringLiteral("content1"));
  for (QWidget* screen : {capture_, create_, static_cast<QWidget*>(schedule_)}) screen->hide();
  AddPrintSections();
}

void CDailyModuleWnd::AddPrintSections() {
  printing_.AddSection({kCapturePages, {}, [this] { return std::pair(ShownDate(), QStringLiteral("Daily Capture")); }});
  printing_.AddSection({kMasterPlanPages, {}, [this] { return std::pair(QStringLiteral("Master Plan"), ShownDate()); }});
  printing_.AddSection({kCalendarPages, {schedule_->grid()},
                        [this] { return std::pair(ShownDate(), QStringLiteral("Daily Calendar")); }});
  printing_.AddKind(kWholeSection, {kCapturePages, kMasterPlanPages, kCalendarPages});
  printing_.AddKind(kCapturePages, {kCapturePages});
  printing_.AddKind(kMasterPlanPages, {kMasterPlanPages});
  printing_.AddKind(kCalendarPages, {kCalendarPages});
}

QWidget* CDailyModuleWnd::ScreenWidget(int screen) const {
  switch (screen) {
    case kCaptureScreen: return capture_;
    case kCreateScreen: return create_;
    case kScheduleScreen: return schedule_;
    default: return nullptr;
  }
}

void CDailyModuleWnd::SetView(int group, int screen, velm::Time date) {
  schedule_->SetView(group, screen, date);
  if (group == group::kDaily && screen != screen_) {
    for (const int each : {kCaptureScreen, kCreateScreen, kScheduleScreen}) {
      ScreenWidget(each)->setVisible(each == screen);
    }
  }
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CDailyModuleWnd::SetScreenFont(const QFont& font) { schedule_->SetScreenFont(font); }

int CDailyModuleWnd::GetPageCount(CPrintContext& context) { return printing_.GetPageCount(context); }

void CDailyModuleWnd::PrintPage(CPrintContext& context) { printing_.PrintPage(context); }

QString CDailyModuleWnd::ShownDate() const {
  return QString::fromStdString(velm::FormatLocalTime(date_, "%a, %b %d, %Y"));
}

void CDailyModuleWnd::resizeEvent(QResizeEvent*) {
  for (QWidget* screen : {capture_, create_, static_cast<QWidget*>(schedule_)}) screen->setGeometry(rect());
}
