#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A plan file the bench wrote, and what it holds.
struct PlanOnDisk {
  std::string name;
  std::string path;
  std::size_t bytes = 0;
};

// Plans of about `bytes` each, laid out value by value as other programs
// write them: every older layout of the plan file, and the current layout
// with the string forms other writers use (three-byte lengths, UTF-16).
// Last comes the plan of the current layout as this program writes it, with
// the very same records, so that each foreign plan has its own beside it.
// The files are written into `folder`.
std::vector<PlanOnDisk> WriteForeignPlans(const std::string& folder, std::size_t bytes);
