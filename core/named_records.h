#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive.h"

namespace velm {

// The name dialog of a chooser's new record, offered the record's number;
// nullopt when cancelled.
class RecordNamePrompt {
 public:
  virtual ~RecordNamePrompt() = default;
  virtual std::optional<std::string> AskNewName(int number) = 0;
};

// A plan's records that a chooser picks by name (decisions, assessments,
// projects), in creation, import and load order. Each takes the next id of
// the list's counter, which is never reused while the plan lives.
template <class Record>
class NamedRecords {
 public:
  explicit NamedRecords(std::int32_t firstId = 0) : nextId_(firstId) {}

  int GetCount() const { return static_cast<int>(records_.size()); }
  Record* GetAt(int position) const {
    return position >= 0 && position < GetCount() ? records_[static_cast<std::size_t>(position)].get() : nullptr;
  }
  Record* FindById(std::int32_t id) const {
    const auto found = Find(id);
    return found == records_.end() ? nullptr : found->get();
  }
  std::string GetNameById(std::int32_t id) const {
    const Record* record = FindById(id);
    return record ? record->name : std::string();
  }
  std::string GetNameAt(int position) const {
    const Record* record = GetAt(position);
    return record ? record->name : std::string();
  }
  // -1 past the end.
  std::int32_t GetIdAt(int position) const {
    const Record* record = GetAt(position);
    return record ? record->id : -1;
  }
  std::int32_t GetNextId() const { return nextId_; }

  // Without a prompt the new record's name is empty; a cancelled prompt
  // creates nothing. The prompt offers the number the record will carry.
  Record* New(RecordNamePrompt* prompt) {
    std::string name;
    if (prompt) {
      std::optional<std::string> asked = prompt->AskNewName(nextId_ + 1);
      if (!asked) return nullptr;
      name = std::move(*asked);
    }
    auto record = std::make_unique<Record>();
    record->name = std::move(name);
    record->id = TakeNextId();
    return Append(std::move(record));
  }
  // The list owns the record from now on.
  Record* Append(std::unique_ptr<Record> record) { return records_.emplace_back(std::move(record)).get(); }
  void DeleteById(std::int32_t id) {
    const auto found = Find(id);
    if (found != records_.end()) records_.erase(found);
  }
  // Empties the list; the id counter carries on.
  void RemoveAll() { records_.clear(); }

 protected:
  // The records, then the id counter.
  void SaveRecords(ArchiveWriter& archive) const {
    archive.WriteCount(records_.size());
    for (const auto& record : records_) record->Save(archive);
    archive.WriteInt(nextId_);
  }
  // A count of records, each at least `minBytes` long, then the id counter.
  void LoadRecords(ArchiveReader& archive, int version, std::size_t minBytes) {
    const std::size_t count = archive.ReadCount(minBytes);
    for (std::size_t i = 0; i < count; ++i) {
      auto record = std::make_unique<Record>();
      record->Load(archive, version);
      Append(std::move(record));
    }
    nextId_ = archive.ReadInt();
  }
  std::int32_t TakeNextId() { return nextId_++; }
  void SetNextId(std::int32_t id) { nextId_ = id; }
  std::vector<std::unique_ptr<Record>>& records() { return records_; }

 private:
  auto Find(std::int32_t id) const {
    return std::find_if(records_.begin(), records_.end(), [id](const auto& record) { return record->id == id; });
  }

  std::vector<std::unique_ptr<Record>> records_;
  std::int32_t nextId_;
};

}  // namespace velm
