#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// Owns a store's records in the order they came and finds them by id in
// constant time: plans hold tens of thousands of actions, and loading looks
// up every id a block lists. When a damaged file holds an id twice, the
// first record keeps it, as a search in order would find.
template <class Record>
class RecordsById {
 public:
  Record* Add(std::unique_ptr<Record> record) {
    Record* added = records_.emplace_back(std::move(record)).get();
    byId_.try_emplace(added->id, added);
    return added;
  }

  Record* Find(std::int32_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
  }

  // Room for as many records as a file says it holds.
  void Reserve(std::size_t count) {
    records_.reserve(count);
    byId_.reserve(count);
  }

  void Clear() {
    records_.clear();
    byId_.clear();
  }

  std::size_t size() const { return records_.size(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<std::unique_ptr<Record>> records_;
  std::unordered_map<std::int32_t, Record*> byId_;
};
