#pragma once

#include <functional>
#include <memory>

#include "core/record_chooser.h"
#include "framework/cell_grid.h"
#include "framework/drop_down_button.h"
#include "framework/group_record.h"

// A group's record chooser, on its banner or bar: it names the record the
// group shows and drops the menu that chooses, makes, renames and deletes
// one. What a command leaves current becomes the group's record, which
// every window of the group then shows. How a group is given one: its
// texts and ids (velm::RecordChooserTexts) and how its list is made over the
// open plan, with the dialogs its commands open.
template <class Record>
class CRecordChooserButton : public CDropDownButton, public RecordView<Record> {
 public:
  using ListMaker = std::function<std::unique_ptr<velm::ChooserList>(CVELMDoc& doc)>;

  CRecordChooserButton(ScreenContext& context, int group, const velm::RecordChooserTexts& texts, ListMaker makeList,
                       QWidget* parent)
      : CDropDownButton(parent),
        context_(context),
        doc_(context.Document()),
        group_(group),
        texts_(texts),
        makeList_(std::move(makeList)) {
    ShowRecord(nullptr, RecordChange::PlanReplaced);
  }

  velm::PopupMenu BuildMenu() override { return velm::BuildChooserMenu(*makeList_(doc_), Shown().id(), texts_); }

  void OnCommand(int commandId) override {
    const velm::RecordChooserCommands& commands = texts_.commands;
    if (commandId == commands.newId || commandId == commands.modifyId || commandId == commands.deleteId) {
      setFocus(Qt::OtherFocusReason);
    }
    // An edit still open in a screen belongs to the record shown, which
    // Delete destroys; the focus ends it only while the main window is active.
    CCellGrid::EndAllEdits();
    GroupRecord& shown = Shown();
    const velm::ChooserOutcome outcome = velm::RunChooserCommand(*makeList_(doc_), shown.id(), commandId, texts_);
    doc_.SetModifiedFlag();
    if (outcome.change) shown.Show(outcome.current, *outcome.change);
  }

  // The record's name, the chooser's none caption for none or an unnamed one.
  void ShowRecord(Record* record, RecordChange) override {
    setText(QString::fromStdString(record && !record->name.empty() ? record->name : texts_.noneCaption));
    update();
  }

 private:
  GroupRecord& Shown() const { return context_.RecordOf(group_); }

  ScreenContext& context_;
  // Kept apart from the context, which ends before this button does.
  CVELMDoc& doc_;
  int group_;
  const velm::RecordChooserTexts& texts_;
  ListMaker makeList_;
};
