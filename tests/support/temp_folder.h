#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velm::test {

// A fresh folder for one test, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::vector<std::uint8_t> Read(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

}  // namespace velm::test
