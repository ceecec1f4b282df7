#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velm::help {

// A link in a list of links, at its depth of nesting (0: the outer list).
// The contents are the contents page's lists.
struct ContentsEntry {
  std::string title;
  std::string target;
  int depth = 0;
};

// One page of the program's help, as its HTML says: the title, the terms it
// gives the index (<meta name="keywords" content="a; b">), the screens it
// explains (<meta name="screens" content="1:101 2">, a group alone standing
// for all its screens), the targets it links to and its plain text.
struct HelpPage {
  std::string name;
  std::string title;
  std::vector<std::string> keywords;
  std::vector<std::pair<int, std::optional<int>>> screens;
  std::vector<std::string> links;    // href and src values as written
  std::vector<std::string> anchors;  // id and name values
  std::string text;                  // what a reader sees, entities decoded
  std::vector<ContentsEntry> listedLinks;
};

struct IndexEntry {
  std::string term;
  std::string target;
  std::string pageTitle;
};

struct SearchHit {
  std::string target;
  std::string title;
  int score = 0;
};

// The help as a book: its pages, the contents, an index of terms and a
// search over every word of every page.
class HelpBook {
 public:
  static constexpr std::string_view kContentsPage = "index.html";

  void AddPage(std::string name, std::string_view html);
  // A file the pages may link to or show (a picture).
  void AddFile(std::string name);

  const HelpPage* Find(std::string_view name) const;
  const std::vector<HelpPage>& pages() const { return pages_; }

  std::vector<ContentsEntry> Contents() const;
  // Every keyword of every page, sorted without regard to case; with a
  // filter, the terms that begin with it or hold a word that does.
  std::vector<IndexEntry> Index(std::string_view filter = {}) const;
  // The pages that hold every word of the query, those holding them most
  // often first; a title that holds a word counts most.
  std::vector<SearchHit> Search(std::string_view query) const;
  // The page that explains a screen; a page of the whole group when no page
  // names the screen.
  std::optional<std::string> PageOfScreen(int group, int screen) const;
  // "page: target" for every link to a page, anchor or file the book lacks.
  std::vector<std::string> BrokenLinks() const;

 private:
  bool Holds(std::string_view target) const;

  std::vector<HelpPage> pages_;
  std::vector<std::string> files_;
};

// The page parsed alone (the book adds it to its pages).
HelpPage ParseHelpPage(std::string name, std::string_view html);

}  // namespace velm::help
