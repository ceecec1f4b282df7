/*
 * Shows one planner module at a time beside a vertical strip of tabs. A click on a tab only asks
 * the context to go to that tab's screen; SetView is what switches the module and moves the
 * selected tab, so the strip also follows navigation that began elsewhere. Modules are made on
 * first use through LazyGroupWindows. Resizing prepares the tab captions that painting then draws.
 */
#include "shell/planner_notebook.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/screen_context.h"
#include "shell/group_table.h"
#include "shell/shell_pictures.h"

namespace {

// Where each tab leads, with today's date.
constexpr std::array<std::pair<int, int>, CPlannerNotebook::kTabCount> kTabScreens{{
    {group::kDaily, screen::kDailyCapture},
    {group::kWeekly, screen::kWeeklyCapture},
    {group::kMonthly, screen::kMonthly},
    {group::kProject, screen::kProjectMustOutcome},
    {group::kJournal, screen::kJournalEntry},
    {group::kCommunication, screen::kAToZ},
}};

const QColor kTabStripColour(42, 31, 85);
// The caption keeps this far from the tab's edges.
constexpr int kCaptionInset = 6;

// The notebook's groups in the table's order.
std::vector<int> ModuleGroups() {
  std::vector<int> groups;
  for (const GroupEntry& entry : GroupTable()) {
    if (CPlannerNotebook::IsNotebookGroup(entry.group)) groups.push_back(entry.group);
  }
  return groups;
}

// A cross-cast: QWidget and ScreenView are unrelated bases of the same window. The printing
// methods use the result unchecked, so every module window must implement ScreenView.
ScreenView* AsScreenView(QWidget* window) { return dynamic_cast<ScreenView*>(window); }

}  // namespace

// The factory captures this as the parent of modules made later, so it is called only after the
// constructor's QWidget base exists.
CPlannerNotebook::CPlannerNotebook(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      modules_(ModuleGroups(), [this, &context](int group) { return CreateModuleWindow(group, context, this); }) {
  setObjectName("plannerNotebook");
}

QWidget* CPlannerNotebook::moduleWindow(int group) { return modules_.Get(group); }

QWidget* CPlannerNotebook::moduleWindowIfMade(int group) const { return modules_.Made(group); }

void CPlannerNotebook::SetView(int group, int screen, velm::Time date) {
  // The module to show is made first, so that it is told the address with the others.
  modules_.Get(group);
  modules_.SetView(group, screen, date);
  // A new screen or date within the same group needs no switch of windows. group_ starts at -1, so
  // the first notebook group counts as a change.
  if (group != group_) {
    modules_.ShowOnly(group);
    if (IsNotebookGroup(group)) {
      // Relies on the notebook's group numbers running from 1 to 6 in the order of kTabScreens:
      // group 1 selects tab 0.
      selectedTab_ = group - 1;
      repaint();
    }
  }
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CPlannerNotebook::SetScreenFont(const QFont& font) { modules_.SetScreenFont(font); }

// Uses Made, not Get, so that asking for pages never creates a module; with none made there are 0
// pages.
int CPlannerNotebook::GetPageCount(CPrintContext& context) {
  QWidget* shown = modules_.Made(group_);
  return shown ? AsScreenView(shown)->GetPageCount(context) : 0;
}

void CPlannerNotebook::PrintPage(CPrintContext& context) {
  if (QWidget* shown = modules_.Made(group_)) AsScreenView(shown)->PrintPage(context);
}

// Each step divides the height still left by the tabs still left, so rounding never leaves a gap
// at the end. A height of 104 gives 100 to share and tabs of 16, 16, 17, 17, 17 and 17 pixels. The
// -1s are there because QRect's corner points are inclusive.
QRect CPlannerNotebook::TabRect(int index) const {
  const int available = height() - 4;
  int top = 0;
  int bottom = available / kTabCount;
  for (int i = 1; i <= index; ++i) {
    top = bottom;
    bottom = top + (available - top) / (kTabCount - i);
  }
  return QRect(QPoint(0, top + 2), QPoint(kTabStripWidth - 1, bottom + 2 - 1));
}

// The left inset must stay beyond kTabStripWidth, and the others clear the border lines that
// paintEvent draws.
QRect CPlannerNotebook::PageRect() const { return rect().adjusted(26, 3, -4, -4); }

void CPlannerNotebook::resizeEvent(QResizeEvent*) {
  modules_.SetGeometry(PageRect());
  for (int i = 0; i < kTabCount; ++i) {
    // Captions depend on the tab's height, so both sets are fetched again at each resize. A 16
    // pixel tab leaves 10 for its caption.
    const QSize caption(kTabStripWidth - kCaptionInset, TabRect(i).height() - kCaptionInset);
    selectedPictures_[i] = TabPicture(i + 1, true, caption);
    otherPictures_[i] = TabPicture(i + 1, false, caption);
  }
}

void CPlannerNotebook::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (int i = 0; i < kTabCount; ++i) {
    // A click on the selected tab does nothing, so it does not reset the screen or date being
    // shown.
    if (i == selectedTab_ || !TabRect(i).contains(event->position().toPoint())) continue;
    context_.GoTo(kTabScreens[i].first, kTabScreens[i].second, velm::GetToday());
    return;
  }
}

void CPlannerNotebook::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.button());
  painter.fillRect(0, 0, kTabStripWidth, height(), kTabStripColour);
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(colours.light().color());
  painter.drawLine(kTabStripWidth, 0, right, 0);
  painter.setPen(colours.dark().color());
  painter.drawLine(right - 1, 1, right - 1, bottom - 1);
  painter.drawLine(kTabStripWidth, bottom - 1, right - 1, bottom - 1);
  painter.setPen(Qt::black);
  painter.drawLine(right, 0, right, bottom);
  painter.drawLine(kTabStripWidth, bottom, right, bottom);
  // The page's left edge, broken where the selected tab joins it.
  const QRect selected = TabRect(selectedTab_).adjusted(0, -2, 0, 2);
  painter.setPen(colours.light().color());
  painter.drawLine(kTabStripWidth - 1, 0, kTabStripWidth - 1, selected.top() - 1);
  painter.setPen(Qt::black);
  painter.drawLine(kTabStripWidth - 1, selected.bottom() + 1, kTabStripWidth - 1, bottom);
  // Tabs go on last and from top to bottom, so the selected one covers the bottom two rows of its
  // upper neighbour, black line included.
  for (int i = 0; i < kTabCount; ++i) PaintTab(painter, i);
}

void CPlannerNotebook::PaintTab(QPainter& painter, int index) const {
  const QPalette& colours = palette();
  const bool selected = index == selectedTab_;
  QRect tab = TabRect(index);
  if (selected) {
    // One pixel wider than the strip, so that the tab runs into the page, which has the same
    // button colour.
    tab.adjust(0, -2, 1, 2);
    painter.fillRect(tab, colours.button());
  } else {
    tab.adjust(2, 0, 0, 0);
    painter.fillRect(tab, colours.dark());
    // The tab right below the selected one goes without its light top line.
    if (index != selectedTab_ + 1) {
      painter.setPen(colours.light().color());
      painter.drawLine(tab.left(), tab.top(), tab.right(), tab.top());
    }
    painter.setPen(colours.light().color());
    painter.drawLine(tab.left(), tab.top(), tab.left(), tab.bottom());
    painter.setPen(Qt::black);
    painter.drawLine(tab.left(), tab.bottom(), tab.right(), tab.bottom());
  }
  const QPixmap& picture = selected ? selectedPictures_[index] : otherPictures_[index];
  // The 3 pixels on the left are half of kCaptionInset.
  painter.drawPixmap(tab.left() + 3, tab.top() + (tab.height() - picture.height()) / 2, picture);
}
