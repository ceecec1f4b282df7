#include <mimalloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/heap_pages.h"

namespace velm {
namespace {

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool anonymous = false;
};

// The text after `count` fields separated by spaces.
std::string_view SkipFields(std::string_view text, int count) {
  for (int i = 0; i < count; ++i) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    text.remove_prefix(std::min(text.size(), text.find(' ')));
  }
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
  return text;
}

// One line of /proc/self/maps: "start-end perms offset device inode [path]".
// A process maps hundreds of files by now: the lines are parsed by hand.
Mapping ParseMapping(std::string_view line) {
  Mapping mapping;
  const char* const end = line.data() + line.size();
  const auto dash = std::from_chars(line.data(), end, mapping.start, 16);
  std::from_chars(dash.ptr + 1, end, mapping.end, 16);
  const std::string_view rest = SkipFields(line, 4);
  unsigned long inode = 0;
  const auto afterInode = std::from_chars(rest.data(), rest.data() + rest.size(), inode);
  const std::string_view path = SkipFields(std::string_view(afterInode.ptr, end), 0);
  mapping.anonymous = inode == 0 && path.empty();
  return mapping;
}

std::vector<Mapping> ReadMappings() {
  std::vector<Mapping> mappings;
  const ReadResult maps = ReadWholeFile("/proc/self/maps");
  const std::string_view text(reinterpret_cast<const char*>(maps.bytes.data()), maps.bytes.size());
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t newline = std::min(rest.size(), rest.find('\n'));
    if (newline > 0) mappings.push_back(ParseMapping(rest.substr(0, newline)));
    rest.remove_prefix(std::min(rest.size(), newline + 1));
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
