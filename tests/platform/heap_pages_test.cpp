#include "platform/heap_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

bool SystemOffersLargePages() {
  std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(mode, text);
  return text.find("[never]") == std::string::npos && !text.empty();
}

// What the system says of the mapping that holds address: may its pages be large?
bool MayTakeLargePages(const void* address) {
  const auto target = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= target && target < end;
    } else if (inside && line.starts_with("THPeligible:")) {
      return line.find('1') != std::string::npos;
    }
  }
  return false;
}

// The size of the mapping that holds address: memory committed piece by
// piece is mapped in pieces too small for a large page.
std::uintptr_t MappingSize(const void* address) {
  const auto target = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> start >> dash >> end && start <= target && target < end) return end - start;
  }
  return 0;
}

TEST(HeapPages, BlocksOfEverySizeMayTakeLargePages) {
  if (!SystemOffersLargePages()) GTEST_SKIP() << "the system gives no large pages";
  velm::UseLargePagesForHeap();
  // The heap memory mapped before the call as well as what it maps after.
  for (const std::size_t size : {std::size_t{24}, std::size_t{4000}, std::size_t{1} << 20, std::size_t{64} << 20}) {
    const auto block = std::make_unique<char[]>(size);
    EXPECT_TRUE(MayTakeLargePages(block.get())) << size << " bytes";
  }
}

// As a thread that reads a plan makes its records.
TEST(HeapPages, AThreadsRecordsMayTakeLargePages) {
  if (!SystemOffersLargePages()) GTEST_SKIP() << "the system gives no large pages";
  velm::UseLargePagesForHeap();
  std::thread([] {
    velm::UseLargePagesForThisThread();
    const auto first = std::make_unique<char[]>(24);
    EXPECT_GE(MappingSize(first.get()), std::uintptr_t{2} << 20) << "the thread's first memory is committed whole";
    std::vector<std::unique_ptr<char[]>> records;
    for (std::size_t made = 0; made < (std::size_t{8} << 20); made += 700) {
      records.push_back(std::make_unique<char[]>(700));
    }
    EXPECT_TRUE(MayTakeLargePages(records.back().get()));
  }).join();
}

}  // namespace
