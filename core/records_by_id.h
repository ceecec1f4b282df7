#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/record_chunks.h"

// Owns a store's records in the order they came and finds them by id in
// constant time: plans hold tens of thousands of actions, and loading looks
// up every id a block lists. Ids are handed out one after another, so most
// stand in a table indexed by the id itself, with no memory of their own per
// record; an id far beyond the others (a damaged file) is kept aside. When a
// file holds an id twice, the first record keeps it, as a search in order
// would find.
template <class Record>
class RecordsById {
 public:
  // Makes a record in place and lets fill give it its id and fields; a fill
  // that throws leaves nothing behind.
  template <class Fill>
  Record* Add(Fill&& fill) {
    Record& added = records_.Emplace();
    try {
      fill(added);
    } catch (...) {
      records_.PopBack();
      throw;
    }
    Index(&added);
    return &added;
  }

  Record* Find(std::int32_t id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < byId_.size() && byId_[id] != nullptr) return byId_[id];
    const auto found = farIds_.find(id);
    return found == farIds_.end() ? nullptr : found->second;
  }

  // Room for as many records as a file says it holds.
  void Reserve(std::size_t count) {
    records_.Reserve(count);
    byId_.reserve(count + 1);
  }

  void Clear() {
    records_.Clear();
    byId_.clear();
    farIds_.clear();
  }

  std::size_t size() const { return records_.size(); }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    records_.ForEach(visit);
  }

 private:
  // The table grows with the records, never far ahead of them.
  static constexpr std::size_t kSlack = 1024;

  void Index(Record* record) {
    const std::int32_t id = record->id;
    const bool near = id >= 0 && static_cast<std::size_t>(id) < 2 * records_.size() + kSlack;
    if (!near || farIds_.contains(id)) {
      farIds_.try_emplace(id, record);
      return;
    }
    if (static_cast<std::size_t>(id) >= byId_.size()) byId_.resize(static_cast<std::size_t>(id) + 1, nullptr);
    if (byId_[id] == nullptr) byId_[id] = record;
  }

  RecordChunks<Record> records_;
  std::vector<Record*> byId_;
  std::unordered_map<std::int32_t, Record*> farIds_;
};
