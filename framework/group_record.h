#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/record_chooser.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"

using velm::RecordChange;

// A window of a group whose screens show one record that its chooser
// picks (a decision, an assessment, a project): told the group's record
// whenever it changes, whichever screen is shown. Screens, panes, banners,
// bars and their buttons answer it where they show something of the record.
template <class Record>
class RecordView {
 public:
  virtual ~RecordView() = default;
  // The record shown from now on (null: none), and how it came to be.
  virtual void ShowRecord(Record* record, RecordChange change) = 0;
};

// The record a group's screens show, kept by the group's module window. The
// group's chooser changes it, an address may (entering or leaving the
// group), and so does the plan replaced. On every change each window of the
// group hears of it: the group's banner and bar, then the module window, its
// screens and their panes, each where it is a RecordView of the record.
class GroupRecord : public PlanRecordHolder {
 public:
  // The record after an address (group, screen) given the one shown before.
  using AddressRule = std::function<std::int32_t(int group, int screen, std::int32_t shown)>;

  GroupRecord(int group, ScreenContext& context, QWidget& moduleWindow, AddressRule rule);
  ~GroupRecord() override;
  GroupRecord(const GroupRecord&) = delete;
  GroupRecord& operator=(const GroupRecord&) = delete;

  int group() const { return group_; }
  // The record's id, -1 for none.
  std::int32_t id() const { return id_; }
  // The record with the id is the one shown from now on.
  void Show(std::int32_t id, RecordChange change);
  // An address of the program, once the group's screens know it.
  void SetView(int group, int screen);
  void PlanReplaced() override;

 protected:
  CVELMDoc& document() const { return doc_; }
  // Tells each of the window and its descendants that answers the record.
  virtual void Tell(QWidget& window, RecordChange change) = 0;

 private:
  int group_;
  ScreenContext& context_;
  // Kept apart from the context, which ends before the module window does.
  CVELMDoc& doc_;
  QWidget& moduleWindow_;
  AddressRule rule_;
  std::int32_t id_ = -1;
  bool told_ = false;
};

// A group's record of one type, found by id in the plan.
template <class Record>
class GroupRecordOf : public GroupRecord {
 public:
  using Finder = std::function<Record*(CVELMDoc& doc, std::int32_t id)>;

  GroupRecordOf(int group, ScreenContext& context, QWidget& moduleWindow, AddressRule rule, Finder find)
      : GroupRecord(group, context, moduleWindow, std::move(rule)), find_(std::move(find)) {}

  Record* record() const { return find_(document(), id()); }

 protected:
  void Tell(QWidget& window, RecordChange change) override { TellWithin(window, record(), change); }

 private:
  // Children before the window that holds them, so that a screen hears of
  // the record once its panes have laid it out.
  static void TellWithin(QWidget& window, Record* shown, RecordChange change) {
    const QObjectList children = window.children();
    for (QObject* child : children) {
      if (auto* widget = qobject_cast<QWidget*>(child)) TellWithin(*widget, shown, change);
    }
    if (auto* view = dynamic_cast<RecordView<Record>*>(&window)) view->ShowRecord(shown, change);
  }

  Finder find_;
};

// The record of a group whose chooser picks from one of the plan's lists,
// `List` its accessor on the document: within the group the one shown stays
// while it exists, else the list's first (or none); elsewhere none, so
// coming back shows the first.
template <class Record, auto List, int Group>
std::unique_ptr<GroupRecord> MakeRecordShownWithin(ScreenContext& context, QWidget& moduleWindow) {
  CVELMDoc& doc = context.Document();
  return std::make_unique<GroupRecordOf<Record>>(
      Group, context, moduleWindow,
      [&doc](int group, int, std::int32_t shown) { return velm::CurrentRecordOn((doc.*List)(), group, Group, shown); },
      [](CVELMDoc& plan, std::int32_t id) { return (plan.*List)().FindById(id); });
}
