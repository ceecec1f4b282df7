#pragma once

#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "framework/print_sections.h"
#include "framework/screen_entry.h"
#include "framework/screen_view.h"

class GroupRecord;

// What Print Section prints in a group: its kind and the kinds of the
// screens it prints, in order.
struct SectionPrinting {
  int kind = 0;
  std::vector<int> screenKinds;
};

// What a group's module window is made of: the group's screens of the
// screen table, what Print Section prints, and the record its screens show
// (none for a group whose screens show no chosen record).
struct ModuleSetup {
  using RecordMaker = std::unique_ptr<GroupRecord> (*)(ScreenContext& context, QWidget& moduleWindow);

  int group = 0;
  std::vector<ScreenEntry> screens;
  SectionPrinting section;
  RecordMaker record = nullptr;
};

// A screen group's content window: the group's screens, made from their
// entries and each told every address in the order they were made, the one
// the address names shown, the record the group shows, and the group's one
// table of print kinds: each screen's own kind prints the sections it gives,
// the section kind those of the screens it names. How a screen is made with
// it: give the screen's row of the screen table its maker
// (`&MakeScreen<CYourScreen>`, whose constructor takes the ScreenContext and
// the parent); the window makes the screen, tells it every address (and
// the group's record, where it is a RecordView of it) and prints what it
// gives. Subclass only where a group's window draws or prints more.
class CModuleWnd : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CModuleWnd(const ModuleSetup& setup, ScreenContext& context, QWidget* parent);
  ~CModuleWnd() override;

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  int GetPageCount(CPrintContext& context) override;
  void PrintPage(CPrintContext& context) override;

  int shownGroup() const { return group_; }
  int shownScreen() const { return screen_; }
  velm::Time shownDate() const { return date_; }
  QWidget* screenWindow(int screen) const;
  // The record the group's screens show; null for a group without one.
  GroupRecord* record() const { return record_.get(); }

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
  std::unique_ptr<GroupRecord> record_;
};

// The maker of a module window whose constructor takes the setup, the
// context and the parent.
template <class Module>
CModuleWnd* MakeModule(const ModuleSetup& setup, ScreenContext& context, QWidget* parent) {
  return new Module(setup, context, parent);
}
