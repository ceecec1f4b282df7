#pragma once

#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class CPlannerPane;
class CPrintContext;

// One part of a module window's printed pages: its panes print side by side
// on the same pages (the longest decides how many), under one page header.
struct PrintSection {
  int marker = 0;
  std::vector<CPlannerPane*> panes;
  // The page header's left and right texts.
  std::function<std::pair<QString, QString>()> header;
  // A right text past fifteen characters is cut short.
  bool shortenHeader = false;
  // Whether the section prints in this job; always when not given.
  std::function<bool()> printed = nullptr;
  // Whether its pages carry their header and panes; when not, each page
  // holds only the footer. Always when not given.
  std::function<bool()> filled = nullptr;
  // Sets the panes up for the section before its pages are counted and
  // before each of its pages is drawn.
  std::function<void()> beforePage = nullptr;
  // Whether its pages take the footer when the print job asks for footers.
  bool footer = true;
};

// A section whose pages are headed by a fixed title and no right-hand text.
PrintSection TitledSection(int marker, std::vector<CPlannerPane*> panes, const QString& title);

// A module window's one table of print kinds: which sections each kind
// prints, in order. Counting marks each section's pages with its marker;
// printing a page prints the section its marker names.
class PrintSections {
 public:
  void AddSection(PrintSection section);
  void AddKind(int kind, std::vector<int> markers);

  int GetPageCount(CPrintContext& ctx);
  void PrintPage(CPrintContext& ctx);

  // The sections as the screens gave them, for a module window to complete.
  std::vector<PrintSection>& sections() { return sections_; }

 private:
  const PrintSection* Section(int marker) const;

  std::vector<PrintSection> sections_;
  std::map<int, std::vector<int>> kinds_;
};
