#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velm::test {

// A fresh folder for one test, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  // Made in `base` instead of the system's folder for temporary files.
  explicit TempFolder(const std::string& base);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  // Writes into the file in place: an existing file keeps its inode.
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  // Dates the file long ago, so that a change to it shows in its times
  // whatever the granularity of the clock.
  void Backdate(const std::string& name) const;
  std::vector<std::uint8_t> Read(const std::string& name) const;
  std::vector<std::string> Names() const;
  // The file system here grants read leases, which keep other writers out
  // of a file while it is read.
  bool GrantsReadLeases() const;

 private:
  std::string path_;
};

}  // namespace velm::test
