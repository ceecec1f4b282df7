#pragma once

namespace velm {

// Lets the heap take its memory from the system in large pages. A plan's
// records are tens of thousands of small blocks made at once when it opens;
// in 4 KB pages the first touch of each page costs more than reading the
// file. Called first thing in main, before any thread starts.
void UseLargePagesForHeap();

// The same for the memory the calling thread's heap has already mapped: for
// a thread about to make a plan's records.
void UseLargePagesForThisThread();

}  // namespace velm
