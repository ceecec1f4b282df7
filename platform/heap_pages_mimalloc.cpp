#include <mimalloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/heap_pages.h"

namespace velm {
namespace {

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool anonymous = false;
};

std::vector<Mapping> ReadMappings() {
  std::vector<Mapping> mappings;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    Mapping mapping;
    char dash = 0;
    std::string permissions, offset, device, path;
    unsigned long inode = 0;
    std::istringstream fields(line);
    fields >> std::hex >> mapping.start >> dash >> mapping.end >> permissions >> offset >> device >> std::dec >> inode;
    fields >> path;
    mapping.anonymous = inode == 0 && path.empty();
    mappings.push_back(mapping);
  }
  return mappings;
}

// Advises the anonymous memory around block, up to the first gap or file on
// either side: the heap keeps the rest of its segment reserved beside what it
// has committed, and commits it later with the advice it finds there.
void AdviseLargePagesAround(const void* block) {
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const std::vector<Mapping> mappings = ReadMappings();
  const auto holding = std::find_if(mappings.begin(), mappings.end(), [address](const Mapping& mapping) {
    return mapping.start <= address && address < mapping.end;
  });
  if (holding == mappings.end() || !holding->anonymous) return;
  auto first = holding;
  while (first != mappings.begin() && std::prev(first)->anonymous && std::prev(first)->end == first->start) --first;
  auto last = holding;
  while (std::next(last) != mappings.end() && std::next(last)->anonymous && std::next(last)->start == last->end) ++last;
  ::madvise(reinterpret_cast<void*>(first->start), last->end - first->start, MADV_HUGEPAGE);
}

}  // namespace

void UseLargePagesForHeap() {
  mi_option_enable(mi_option_large_os_pages);
  // The heap's first memory was mapped before main could ask.
  UseLargePagesForThisThread();
}

// A thread's first memory is mapped small and lazily, and takes large pages
// only when advised. The heap commits it page by page unless told otherwise
// while the thread maps it: told so, a thread loads a plan about three times
// as fast. The setting holds for every thread, so it is back at once.
void UseLargePagesForThisThread() {
  const long delay = mi_option_get(mi_option_eager_commit_delay);
  mi_option_set(mi_option_eager_commit_delay, 0);
  void* const block = mi_malloc(1);
  mi_option_set(mi_option_eager_commit_delay, delay);
  AdviseLargePagesAround(block);
  mi_free(block);
}

}  // namespace velm
