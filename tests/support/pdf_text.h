#pragma once

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace velm::test {

// What a command writes to its standard output.
inline std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    pclose(pipe);
  }
  return output;
}

inline bool HasPdfToText() { return !CommandOutput("command -v pdftotext").empty(); }

// What a PDF file says its title is (pdfinfo), as a print queue names the job.
inline std::string PdfTitle(const std::string& path) {
  std::stringstream stream(CommandOutput("pdfinfo '" + path + "'"));
  for (std::string line; std::getline(stream, line);) {
    if (!line.starts_with("Title:")) continue;
    const std::size_t start = line.find_first_not_of(' ', 6);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

// A printed word and where it stands on its page, in points from the
// page's top left (pdftotext -bbox).
struct PdfWord {
  int page = 0;  // from 0
  std::string text;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
};

inline std::vector<PdfWord> PdfWords(const std::string& path) {
  std::vector<PdfWord> words;
  const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  int page = -1;
  std::stringstream stream(CommandOutput("pdftotext -bbox '" + path + "' -"));
  for (std::string line; std::getline(stream, line);) {
    if (line.find("<page ") != std::string::npos) ++page;
    std::smatch match;
    if (!std::regex_search(line, match, word)) continue;
    words.push_back({page, match[5], std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])});
  }
  return words;
}

// The text of each page of a PDF file, laid out as printed (pdftotext -layout).
inline std::vector<std::string> PdfPageTexts(const std::string& path) {
  std::vector<std::string> pages;
  std::stringstream stream(CommandOutput("pdftotext -layout '" + path + "' -"));
  for (std::string page; std::getline(stream, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
  return pages;
}

}  // namespace velm::test
