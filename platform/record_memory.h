#pragma once

#include <cstddef>

namespace velm {

// Memory for records that stay where they were made until all of them go at
// once. Large blocks come straight from the system on 2 MB boundaries with
// large pages advised, so a plan's tens of thousands of records cost a few
// page faults instead of thousands; small ones come from the heap.
class RecordMemory {
 public:
  RecordMemory() = default;
  // At least bytes, aligned for any record; present tells the system the
  // whole block is about to be written, so its pages come in one step.
  RecordMemory(std::size_t bytes, bool present);
  ~RecordMemory();
  RecordMemory(RecordMemory&& other) noexcept;
  RecordMemory& operator=(RecordMemory&& other) noexcept;

  void* data() const { return data_; }

 private:
  void Release();

  void* data_ = nullptr;
  std::size_t mapped_ = 0;  // 0 for heap memory
};

}  // namespace velm
