/*
 * Makes a uniquely named folder and resolves the names given to its file helpers against it, so
 * the destructor can delete a test's files together.
 */
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace velm::test {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& base) {
  // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
  // path.
  std::string pattern = base + "/velm-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Removal needs the owner's rights on the folder, which a test may have taken away; the error
  // code keeps both calls from throwing in a destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(Path(name), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempFolder::Backdate(const std::string& name) const {
  const std::filesystem::file_time_type longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 20);
  std::filesystem::last_write_time(Path(name), longAgo);
}

std::vector<std::uint8_t> TempFolder::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

bool TempFolder::GrantsReadLeases() const {
  const std::string probe = Path(".lease-probe");
  Write(".lease-probe", {1});
  const int fd = ::open(probe.c_str(), O_RDONLY | O_CLOEXEC);
  // A read lease needs a descriptor opened read-only. SIGURG stands in for SIGIO as the
  // lease-break signal because its default action is to be ignored, while SIGIO's would end the
  // process.
  const bool granted = fd >= 0 && ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
  // Closing the only descriptor also gives up the lease.
  if (fd >= 0) ::close(fd);
  std::filesystem::remove(probe);
  return granted;
}

}  // namespace velm::test
