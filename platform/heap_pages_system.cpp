#include "platform/heap_pages.h"

namespace velm {

// The sanitizers and the fuzzer keep the heap of their own, as it is.
void UseLargePagesForHeap() {}
void UseLargePagesForThisThread() {}

}  // namespace velm
