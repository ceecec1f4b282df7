#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/named_records.h"
#include "core/popup_menu.h"
#include "core/record_chooser_menu.h"
#include "platform/ui.h"

namespace velm {

// How the record a group shows came to be the one shown.
enum class RecordChange { Chosen, Made, Modified, Deleted, PlanReplaced };

// A list as its record chooser sees it: the records by position, and what
// the chooser's full list, New, Modify and Delete do to it.
class ChooserList {
 public:
  virtual ~ChooserList() = default;
  virtual int Count() const = 0;
  // -1 past the end.
  virtual std::int32_t IdAt(int position) const = 0;
  virtual std::string NameAt(int position) const = 0;
  // The record picked from the whole list; nullopt on Cancel.
  virtual std::optional<std::int32_t> ChooseFromAll() = 0;
  // The new record's id; nullopt when cancelled.
  virtual std::optional<std::int32_t> MakeNew() = 0;
  // Whether the record was changed, or deleted once the user agreed.
  virtual bool Modify(std::int32_t id) = 0;
  virtual bool Delete(std::int32_t id) = 0;
  // The record a command made current, where the list keeps one of its own.
  virtual void MakeCurrent(std::int32_t /*id*/) {}
};

// What a chooser shows and which commands its entries carry: the listed
// records take the ten ids from `firstListedId`.
struct RecordChooserTexts {
  RecordChooserCommands commands;
  int firstListedId = 0;
  // The caption without a record (or with an unnamed one).
  std::string noneCaption;
  // New comes after Modify and Delete, below a separator of its own.
  bool newLast = false;
  // What Delete asks of a named record (see NamedChooserList).
  std::string deleteQuestion{};
};

// The chooser's caption for the current record.
std::string ChooserCaption(const ChooserList& list, std::int32_t current, const RecordChooserTexts& texts);

// The chooser's menu: the first ten records with the current one checked,
// the full list beyond ten, then New, Modify and Delete (greyed while no
// record is current).
PopupMenu BuildChooserMenu(const ChooserList& list, std::int32_t current, const RecordChooserTexts& texts);

// A command of that menu: the record current after it, and how it came to
// be (none when nothing changed).
struct ChooserOutcome {
  std::int32_t current = -1;
  std::optional<RecordChange> change;
};
ChooserOutcome RunChooserCommand(ChooserList& list, std::int32_t current, int commandId,
                                 const RecordChooserTexts& texts);

// The dialogs of a chooser over named records: the name of a new record
// (offered "My ... #n"), a record's new name, and the full list, which
// gives the position chosen (nullopt on Cancel).
class RecordNameDialogs : public RecordNamePrompt {
 public:
  virtual std::optional<std::string> AskModifiedName(const std::string& name) = 0;
  virtual std::optional<int> SelectRecord(const std::vector<std::string>& names) = 0;
};

// A chooser's list of named records: New asks a name, Modify a new name,
// Delete asks `deleteQuestion` first.
template <class Record>
class NamedChooserList : public ChooserList {
 public:
  NamedChooserList(NamedRecords<Record>& records, RecordNameDialogs& dialogs, Ui& ui, std::string deleteQuestion)
      : records_(records), dialogs_(dialogs), ui_(ui), deleteQuestion_(std::move(deleteQuestion)) {}

  int Count() const override { return records_.GetCount(); }
  std::int32_t IdAt(int position) const override { return records_.GetIdAt(position); }
  std::string NameAt(int position) const override { return records_.GetNameAt(position); }
  std::optional<std::int32_t> ChooseFromAll() override {
    std::vector<std::string> names;
    for (int i = 0; i < Count(); ++i) names.push_back(NameAt(i));
    const std::optional<int> chosen = dialogs_.SelectRecord(names);
    if (!chosen || IdAt(*chosen) == -1) return std::nullopt;
    return IdAt(*chosen);
  }
  std::optional<std::int32_t> MakeNew() override {
    const Record* made = records_.New(&dialogs_);
    return made ? std::optional<std::int32_t>(made->id) : std::nullopt;
  }
  bool Modify(std::int32_t id) override {
    Record* record = records_.FindById(id);
    if (!record) return false;
    const std::optional<std::string> name = dialogs_.AskModifiedName(record->name);
    if (!name) return false;
    record->name = *name;
    return true;
  }
  bool Delete(std::int32_t id) override {
    if (!records_.FindById(id) || ui_.Message(deleteQuestion_, {}, MessageButtons::YesNo) != Answer::Yes) return false;
    records_.DeleteById(id);
    return true;
  }

 private:
  NamedRecords<Record>& records_;
  RecordNameDialogs& dialogs_;
  Ui& ui_;
  std::string deleteQuestion_;
};

}  // namespace velm
