#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velm {

// A file's bytes in memory of their own, taken from the system in one step
// with its pages already there, and never zero-filled first: a plan is read
// once, whole, and may be large.
class FileBytes {
 public:
  FileBytes() = default;
  ~FileBytes();
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  // Room for at least `capacity` bytes, holding none; throws std::bad_alloc.
  explicit FileBytes(std::size_t capacity);
  // Keeps what it holds; throws std::bad_alloc.
  void Grow(std::size_t capacity);
  void SetSize(std::size_t size) { size_ = size; }

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  std::span<const std::uint8_t> span() const { return {data_, size_}; }
  operator std::span<const std::uint8_t>() const { return span(); }

 private:
  void Release();

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace velm
