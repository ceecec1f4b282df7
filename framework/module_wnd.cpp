/*
 * Makes a group's screens from the setup's entries in the constructor, then passes addresses,
 * fonts and size changes on to them. The same pass over the entries gathers what each screen
 * prints, so later page counts and printing work only from the table filled there. A screen that
 * is not a ScreenView is still shown, hidden and sized with the others, but gets no address or
 * font and adds no print sections.
 */
#include "framework/module_wnd.h"

#include <map>

#include "framework/group_record.h"

// The order of the steps matters: the record's maker is handed this window when the screens
// already exist, and the section kind can only be put together once the markers of the screens'
// own kinds are known.
CModuleWnd::CModuleWnd(const ModuleSetup& setup, ScreenContext& context, QWidget* parent)
    : QWidget(parent), ownGroup_(setup.group) {
  setObjectName(QStringLiteral("content%1").arg(setup.group));
  std::map<int, std::vector<int>> markersOfKind;
  for (const ScreenEntry& entry : setup.screens) {
    QWidget* window = entry.make ? entry.make(context, this) : MakeEmptyScreen(entry.objectName);
    window->setObjectName(QString::fromLatin1(entry.objectName));
    window->hide();
    window->setGeometry(rect());
    screens_.emplace_back(entry.screen, window);
    auto* view = dynamic_cast<ScreenView*>(window);
    // A print kind of 0 means the screen prints nothing by itself, so its sections are not asked
    // for.
    if (!view || entry.printKind == 0) continue;
    std::vector<int> markers;
    for (PrintSection& section : view->PrintedSections()) {
      // The marker is read before the section is moved into the table.
      markers.push_back(section.marker);
      printing_.AddSection(std::move(section));
    }
    printing_.AddKind(entry.printKind, markers);
    markersOfKind[entry.printKind] = std::move(markers);
  }
  if (setup.record) record_ = setup.record(context, *this);
  if (setup.section.kind == 0) return;
  std::vector<int> sectionMarkers;
  for (const int kind : setup.section.screenKinds) {
    // A kind that no screen registered yields an empty list here and adds nothing to the section.
    const std::vector<int>& markers = markersOfKind[kind];
    sectionMarkers.insert(sectionMarkers.end(), markers.begin(), markers.end());
  }
  printing_.AddKind(setup.section.kind, std::move(sectionMarkers));
}

// Defined here because deleting the record needs the full GroupRecord type, which the header only
// declares.
CModuleWnd::~CModuleWnd() = default;

QWidget* CModuleWnd::MakeEmptyScreen(const char* name) {
  auto* window = new QWidget(this);
  window->setObjectName(QString::fromLatin1(name));
  // Without this a plain child widget lets its parent's background show through, and the white set
  // below would not be painted.
  window->setAutoFillBackground(true);
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, Qt::white);
  window->setPalette(colours);
  return window;
}

QWidget* CModuleWnd::screenWindow(int screen) const {
  for (const auto& [number, window] : screens_) {
    if (number == screen) return window;
  }
  return nullptr;
}

void CModuleWnd::SetView(int group, int screen, velm::Time date) {
  for (const auto& [number, window] : screens_) {
    if (auto* view = dynamic_cast<ScreenView*>(window)) view->SetView(group, screen, date);
  }
  // Once the screens know the address, so each lays a new record out where it shows.
  if (record_) record_->SetView(group, screen);
  if (group == ownGroup_ && screen != screen_) {
    // The number compared comes from WindowOf, so a subclass can let several screens share one
    // window.
    for (const auto& [number, window] : screens_) window->setVisible(number == WindowOf(screen));
  }
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CModuleWnd::SetScreenFont(const QFont& font) {
  for (const auto& [number, window] : screens_) {
    if (auto* view = dynamic_cast<ScreenView*>(window)) view->SetScreenFont(font);
  }
}

int CModuleWnd::GetPageCount(CPrintContext& context) { return printing_.GetPageCount(context); }

void CModuleWnd::PrintPage(CPrintContext& context) { printing_.PrintPage(context); }

void CModuleWnd::resizeEvent(QResizeEvent*) {
  // Hidden screens are sized too, so they already fit when they are next shown.
  for (const auto& [number, window] : screens_) window->setGeometry(contentsRect());
}
