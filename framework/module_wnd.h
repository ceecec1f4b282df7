#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "framework/print_sections.h"
#include "framework/screen_entry.h"
#include "framework/screen_view.h"

// What Print Section prints in a group: its kind and the kinds of the
// screens it prints, in order.
struct SectionPrinting {
  int kind = 0;
  std::vector<int> screenKinds;
};

// A screen group's content window: the group's screens, made from their
// entries and each told every address in the order they were made, the one
// the address names shown, and the group's one table of print kinds: each
// screen's own kind prints the sections it gives, the section kind those of
// the screens it names. How a screen is made with it: give the screen's
// row of the screen table its maker (`&MakeScreen<CYourScreen>`, whose
// constructor takes the ScreenContext and the parent); the window makes the
// screen, tells it every address and prints what it gives. Subclass only
// where a group's window holds more, such as a current record.
class CModuleWnd : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CModuleWnd(int group, const std::vector<ScreenEntry>& screens, const SectionPrinting& section,
             ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  int GetPageCount(CPrintContext& context) override;
  void PrintPage(CPrintContext& context) override;

  int shownGroup() const { return group_; }
  int shownScreen() const { return screen_; }
  velm::Time shownDate() const { return date_; }
  QWidget* screenWindow(int screen) const;

 protected:
  PrintSections& printing() { return printing_; }
  // The screen whose window shows a screen: its own, unless windows are shared.
  virtual int WindowOf(int screen) const { return screen; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* MakeEmptyScreen(const char* name);

  int ownGroup_;
  std::vector<std::pair<int, QWidget*>> screens_;
  PrintSections printing_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
};
