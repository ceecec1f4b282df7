/*
 * Checks the help book's contents, index, search, screen lookup and link check against small pages
 * written as strings. The fixture feeds the pages and one picture name into a new book before each
 * test, so a page added by one test does not reach another. Targets and Terms flatten results into
 * strings, so comparisons cover order as well as content. The expected values depend on the exact
 * words, ids and links in those pages: changing a page's text can change several tests.
 */
#include "shell/help_book.h"

#include <gtest/gtest.h>

namespace velm::help {
namespace {

// Keeps the order of the hits, which is their ranking.
std::vector<std::string> Targets(const std::vector<SearchHit>& hits) {
  std::vector<std::string> targets;
  for (const SearchHit& hit : hits) targets.push_back(hit.target);
  return targets;
}

// Joins a term and its page, as in "capture > daily-capture.html", so one comparison covers both.
std::vector<std::string> Terms(const std::vector<IndexEntry>& index) {
  std::vector<std::string> terms;
  for (const IndexEntry& entry : index) terms.push_back(entry.term + " > " + entry.target);
  return terms;
}

// Three pages as the program's help writes them.
class HelpBookTest : public testing::Test {
 protected:
  HelpBookTest() {
    book_.AddPage("index.html", R"(<html><head><title>Contents</title></head><body>
      <ul>
        <li><a href="daily.html">The daily planner</a>
          <ul><li><a href="daily-capture.html">Daily &amp; Capture</a></li></ul></li>
        <li><a href="files.html#backup">The backup</a></li>
      </ul></body></html>)");
    // The page nowhere.html is never added, so this link is a broken one. The screens value 1
    // names a whole group, without a screen.
    book_.AddPage("daily.html", R"(<html><head><title>Daily planning</title>
      <meta name="keywords" content="day; Master Plan; schedule">
      <meta name="screens" content="1"></head>
      <body><h1>Daily planning</h1><p>Plan the day. Schedule the day's events.</p>
      <img src="pictures/daily.png"><a href="nowhere.html">gone</a></body></html>)");
    // The style sheet's "scheduling" and the commented link are decoys that neither search nor
    // link check may pick up. Neither #top nor #events has an element with that id.
    book_.AddPage("daily-capture.html", R"(<html><head><title>Daily Capture</title>
      <meta name="keywords" content="captured items; capture">
      <meta name="screens" content="1:101"><style>p { scheduling: none }</style></head>
      <body><p>Capture items for the day, then schedule them &ndash; or not.</p>
      <a href="#top">up</a><a href="daily.html#events">events</a><!-- <a href="commented.html"> --></body></html>)");
    // The heading's id is what makes the contents link files.html#backup a good one.
    book_.AddPage("files.html", R"(<html><head><title>The files</title><meta name="keywords" content="backup"></head>
      <body><h2 id="backup">The backup</h2><p>The plan's BACKUP is written at every open.</p></body></html>)");
    // Makes the picture's name known, so the image in daily.html is not listed as broken.
    book_.AddFile("pictures/daily.png");
  }

  HelpBook book_;
};

TEST_F(HelpBookTest, ContentsFollowTheNestingOfTheContentsPage) {
  const std::vector<ContentsEntry> contents = book_.Contents();
  ASSERT_EQ(contents.size(), 3u);
  EXPECT_EQ(contents[0].title, "The daily planner");
  EXPECT_EQ(contents[0].depth, 0);
  EXPECT_EQ(contents[1].title, "Daily & Capture");
  EXPECT_EQ(contents[1].target, "daily-capture.html");
  EXPECT_EQ(contents[1].depth, 1);
  EXPECT_EQ(contents[2].target, "files.html#backup");
  EXPECT_EQ(contents[2].depth, 0);
}

TEST_F(HelpBookTest, IndexListsEveryKeywordSortedAndFiltersByAnyWord) {
  EXPECT_EQ(Terms(book_.Index()),
            (std::vector<std::string>{"backup > files.html", "capture > daily-capture.html",
                                      "captured items > daily-capture.html", "day > daily.html",
                                      "Master Plan > daily.html", "schedule > daily.html"}));
  // Matches the start of the second word in "Master Plan"; the next query shows that case and a
  // leading space are ignored.
  EXPECT_EQ(Terms(book_.Index("plan")), (std::vector<std::string>{"Master Plan > daily.html"}));
  EXPECT_EQ(Terms(book_.Index(" CAPT")),
            (std::vector<std::string>{"capture > daily-capture.html", "captured items > daily-capture.html"}));
  EXPECT_TRUE(book_.Index("zzz").empty());
}

TEST_F(HelpBookTest, SearchFindsPagesHoldingEveryWord) {
  struct Case {
    const char* name;
    const char* query;
    std::vector<std::string> pages;
  };
  // In the ranking case, files.html has "backup" twice in its body and index.html once, so
  // files.html comes first.
  for (const Case& c : {
           Case{"one word", "schedule", {"daily.html", "daily-capture.html"}},
           Case{"a word's beginning finds longer words", "sched", {"daily.html", "daily-capture.html"}},
           Case{"every word must be there", "capture schedule", {"daily-capture.html"}},
           Case{"case does not matter, most often first", "Backup", {"files.html", "index.html"}},
           Case{"style sheets and comments are not text", "scheduling commented", {}},
           Case{"no words, no pages", " - ", {}},
       }) {
    EXPECT_EQ(Targets(book_.Search(c.query)), c.pages) << c.name;
  }
}

TEST_F(HelpBookTest, ATitleThatHoldsTheWordComesFirst) {
  book_.AddPage("many.html", "<title>Elsewhere</title><p>day day day day day day</p>");
  EXPECT_EQ(Targets(book_.Search("daily")).front(), "daily.html");
  // No title holds "day" as a word or a word's beginning, since "Daily" starts differently, so the
  // page that repeats it six times wins.
  EXPECT_EQ(Targets(book_.Search("day")).front(), "many.html");
}

TEST_F(HelpBookTest, ScreensFindTheirPageOrTheirGroupsPage) {
  EXPECT_EQ(book_.PageOfScreen(1, 101), "daily-capture.html");
  // Screen 102 has no page of its own and falls back to the page for group 1, as does -1; group 2
  // has neither.
  EXPECT_EQ(book_.PageOfScreen(1, 102), "daily.html");
  EXPECT_EQ(book_.PageOfScreen(1, -1), "daily.html");
  EXPECT_EQ(book_.PageOfScreen(2, 201), std::nullopt);
}

TEST_F(HelpBookTest, BrokenLinksNameTheirPage) {
  // Pages come in the order they were added and links in the order they stand on the page;
  // alphabetical order would put daily-capture.html first.
  EXPECT_EQ(book_.BrokenLinks(),
            (std::vector<std::string>{"daily.html: nowhere.html", "daily-capture.html: #top",
                                      "daily-capture.html: daily.html#events"}));
}

}  // namespace
}  // namespace velm::help
