#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace velm::test {

inline bool HasPdfToText() {
  FILE* pipe = popen("command -v pdftotext", "r");
  if (!pipe) return false;
  char buffer[256];
  const bool found = fread(buffer, 1, sizeof buffer, pipe) > 0;
  pclose(pipe);
  return found;
}

// The text of each page of a PDF file, laid out as printed (pdftotext -layout).
inline std::vector<std::string> PdfPageTexts(const std::string& path) {
  std::string text;
  if (FILE* pipe = popen(("pdftotext -layout '" + path + "' -").c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, read);
    pclose(pipe);
  }
  std::vector<std::string> pages;
  std::stringstream stream(text);
  for (std::string page; std::getline(stream, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
  return pages;
}

}  // namespace velm::test
