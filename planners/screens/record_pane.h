#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/velm_doc.h"
#include "framework/group_record.h"
#include "framework/model_pane.h"
#include "planners/screens/screen_grid_services.h"

// Which group's panes show a kind of record, and for a record that an
// address names by its date (a day's plan, a week's page) how a pane finds
// it. A group whose chooser picks its record declares its own beside its
// screens, with the group alone.
template <class Record>
struct PaneRecord;

template <>
struct PaneRecord<CDayPlan> {
  static constexpr int kGroup = group::kDaily;
  static CDayPlan* Find(CVELMDoc& doc, velm::Time date, bool indexed) {
    CDayPlanList& days = doc.GetDayPlanList();
    return indexed ? &days.IndexedDay(date, doc.plan()) : &days.FindOrCreateDay(date);
  }
};

template <>
struct PaneRecord<CWeekPage> {
  static constexpr int kGroup = group::kWeekly;
  static CWeekPage* Find(CVELMDoc& doc, velm::Time date, bool indexed) {
    CWeekList& weeks = doc.GetWeekList();
    return indexed ? &weeks.IndexedWeek(date, doc.plan()) : &weeks.FindOrCreateWeek(date);
  }
};

// A pane over a record of its group: the day plan or week page the address
// names, or the record the group's chooser chose (a project, a decision, an
// assessment), which the group's module window tells it. How a screen is
// made with it: give the view model's columns, the pane's options, the
// screens that show it and how the model is made over the record (with the
// pane's services, display and date). The model is made again on every
// address of the group and on every change of the group's record, and
// dropped on another group's address or without a record, so no pane keeps
// a record past a change of plan. The pane lays its record out afresh when
// one of its screens shows, and on a change of the group's record whichever
// screen shows. Subclasses override only what is the pane's own.
template <class Record>
class CRecordPane : public CModelPane, public RecordView<Record> {
 public:
  using Shown = Record;
  using MakeModel = std::function<std::unique_ptr<velm::GridModel>(Plan& plan, Record& record, CRecordPane& pane)>;

  CRecordPane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options,
              std::vector<int> shownOn, MakeModel make, QWidget* parent = nullptr)
      : CModelPane(context, std::move(columns), options, parent),
        shownOn_(std::move(shownOn)),
        make_(std::move(make)),
        services_(context),
        display_{context.Document().showNickNames} {}

  // Ends an open edit first, since it belongs to the record shown until now.
  void SetView(int group, int screen, velm::Time date) override {
    const bool wasShown = IsShown();
    group_ = group;
    screen_ = screen;
    date_ = date;
    if constexpr (kFoundByDate) {
      record_ = group == kGroup ? PaneRecord<Record>::Find(Document(), date, IndexesPage(screen)) : nullptr;
    }
    Rebind();
    if (wasShown && !IsShown()) Left();
  }
  void ShowRecord(Record* record, RecordChange) override {
    record_ = record;
    Rebind();
    if (!IsShown()) Renew();
  }
  void OnPlanReplaced() override {
    record_ = nullptr;
    CModelPane::OnPlanReplaced();
  }

  Record* record() const { return record_; }
  // The date of the last address.
  velm::Time date() const { return date_; }
  bool IsShown() const {
    return group_ == kGroup && std::find(shownOn_.begin(), shownOn_.end(), screen_) != shownOn_.end();
  }
  CVELMDoc& Document() const { return context().Document(); }
  // A pane over the same record, shown afresh after a change made here.
  void ShowChangesIn(CModelPane* pane) { followers_.push_back(pane); }
  ScreenGridServices& services() { return services_; }
  // The document's nick-name switch and the pane's indicators.
  velm::OutcomeDisplay& display() { return display_; }

 protected:
  // Whether a dated page's index is built afresh for the address: by
  // default the index is the one the page keeps.
  virtual bool IndexesPage(int /*screen*/) const { return false; }
  // Before the record is shown afresh on one of the pane's screens.
  virtual void BeforeShown() {}
  // After an address took the pane's screens away.
  virtual void Left() {}
  void OnPageChanged() override {
    for (CModelPane* pane : followers_) pane->Renew();
  }

 private:
  static constexpr int kGroup = PaneRecord<Record>::kGroup;
  static constexpr bool kFoundByDate = requires(CVELMDoc & doc) { PaneRecord<Record>::Find(doc, velm::Time{}, false); };

  void Rebind() {
    const bool bound = record_ && group_ == kGroup;
    Bind(bound ? make_(Document().plan(), *record_, *this) : nullptr);
    if (!IsShown()) return;
    if (bound) BeforeShown();
    Renew();
  }

  std::vector<int> shownOn_;
  MakeModel make_;
  ScreenGridServices services_;
  velm::OutcomeDisplay display_;
  std::vector<CModelPane*> followers_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  Record* record_ = nullptr;
};

using CDayPane = CRecordPane<CDayPlan>;
using CWeekPane = CRecordPane<CWeekPage>;
