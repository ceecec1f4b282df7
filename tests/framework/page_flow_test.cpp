/*
 * Checks how PageFlow breaks sections of item heights into pages, with no pane or printer
 * involved. A test describes the heights in Sections, which answers them through the callbacks of
 * PageFlow::Source, and builds a flow over a page that runs from 0 down to -1000. Heights and
 * positions are negative because y falls towards the foot of the page. Recorder takes the place of
 * the drawer and keeps the positions PrintPage hands it, so the tests compare numbers rather than
 * ink.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/page_flow.h"

namespace {

// Sections of columns of item heights, as a printed pane answers them.
struct Sections {
  std::vector<std::vector<std::vector<int>>> heights;  // [section][column][item]
  int lineHeight = -130;
  bool bars = false;
  int barHeight = 40;

  // The callbacks capture this, so the Sections must outlive the Source. They read heights and
  // lineHeight when called, while bars and barHeight are read here and must be set before this
  // call.
  PageFlow::Source Source() const {
    return PageFlow::Source{
        [this] { return static_cast<int>(heights.size()); },
        [this](int s, int c) { return static_cast<int>(heights[s][c].size()); },
        [this](int s, int c, int i) { return heights[s][c][i]; },
        [](int) { return 0; },
        [](int) { return 0; },
        [this](int, int) { return lineHeight; },
        bars,
        barHeight,
    };
  }
};

struct Recorder : PageFlow::Drawer {
  std::vector<int> sectionStarts;
  std::map<std::pair<int, int>, int> itemTops;   // (section, item) -> top
  std::map<std::pair<int, int>, int> itemShown;  // (section, item) -> part printed before
  void SectionStart(int, int y) override { sectionStarts.push_back(y); }
  void Item(const PageFlow::PlacedItem& placed) override {
    // The key holds no column, so one Recorder serves one column of one page; a second call for
    // the same item overwrites the first.
    itemTops[{placed.section, placed.item}] = placed.top;
    itemShown[{placed.section, placed.item}] = placed.shown;
  }
  void SectionEnd(int, int) override {}
};

Recorder PrintedPage(const Sections& sections, int column, int page, int columns) {
  // A new flow for each call keeps one page's result independent of the pages printed before it.
  const PageFlow::Source source = sections.Source();
  PageFlow flow(source, columns, 0, -1000);
  Recorder recorder;
  flow.PrintPage(source, column, page, recorder);
  return recorder;
}

TEST(PageFlowTest, SectionsStartLevelBelowTheLowestEndOfTheSectionBefore) {
  Sections sections;
  // The left column holds two items and the right one five, so the left column's section 1 has to
  // wait for the right column.
  sections.heights = {{{-100, -100}, {-100, -100, -100, -100, -100}}, {{-100}, {-100}}};
  const Recorder left = PrintedPage(sections, 0, 1, 2);
  const Recorder right = PrintedPage(sections, 1, 1, 2);
  // The right column's five items end at -560 (10-unit gaps); section 1 starts 10 below.
  EXPECT_EQ(left.itemTops.at({1, 0}), -570);
  EXPECT_EQ(right.itemTops.at({1, 0}), -570);
  EXPECT_EQ(left.itemTops.at({0, 1}), -110);
}

TEST(PageFlowTest, ASectionThatDoesNotFitBelowTheOneBeforeStartsOnTheNextPageInEveryColumn) {
  Sections sections;
  // Eight items of 100 with their 10-unit gaps use 880 of the 1000 units, which leaves too little
  // for the 200 of section 1. Column 1 has room after its single item but must break at the same
  // place.
  sections.heights = {{std::vector<int>(8, -100), {-100}}, {{-200}, {-200}}};
  const PageFlow flow(sections.Source(), 2, 0, -1000);
  EXPECT_EQ(flow.PageCount(), 2);
  for (const int column : {0, 1}) {
    EXPECT_FALSE(PrintedPage(sections, column, 1, 2).itemTops.contains({1, 0}));
    EXPECT_EQ(PrintedPage(sections, column, 2, 2).itemTops.at({1, 0}), -10);
  }
}

TEST(PageFlowTest, AnEmptyColumnStillTakesOneLine) {
  Sections sections;
  sections.heights = {{{-50}, {}}, {{-100}, {-100}}};
  // The empty column ends one line (-130) below its start at -10.
  EXPECT_EQ(PrintedPage(sections, 0, 1, 2).itemTops.at({1, 0}), -150);
}

TEST(PageFlowTest, SectionBarsTakeTheirHeightWhereLinesTakeTen) {
  Sections sections;
  sections.heights = {{{-100}}, {{-100}}};
  sections.bars = true;
  const Recorder page = PrintedPage(sections, 0, 1, 1);
  // Section 0's item ends at -150 with its gap, its closing bar at -190,
  // where section 1 begins with a bar of its own.
  EXPECT_EQ(page.sectionStarts, (std::vector<int>{0, -190}));
  EXPECT_EQ(page.itemTops.at({0, 0}), -40);
  // Section 1's own bar runs from -190 to -230, and its item starts right under it.
  EXPECT_EQ(page.itemTops.at({1, 0}), -230);
}

TEST(PageFlowTest, AnItemTallerThanAPageBeginsItsOwnPageAndContinuesOnTheNext) {
  Sections sections;
  sections.heights = {{{-300, -2500, -100}}};
  const PageFlow flow(sections.Source(), 1, 0, -1000);
  // Page 1 holds the 300 item alone; the 2500 item takes 1000, 1000 and 500 units of pages 2, 3
  // and 4, and the last item follows it at -500.
  EXPECT_EQ(flow.PageCount(), 4);
  // A page that resumes inside a section starts at the top, without a gap.
  EXPECT_EQ(PrintedPage(sections, 0, 2, 1).itemTops, (std::map<std::pair<int, int>, int>{{{0, 1}, 0}}));
  const Recorder third = PrintedPage(sections, 0, 3, 1);
  EXPECT_EQ(third.itemTops.at({0, 1}), 0);
  EXPECT_EQ(third.itemShown.at({0, 1}), -1000);
  const Recorder fourth = PrintedPage(sections, 0, 4, 1);
  EXPECT_EQ(fourth.itemShown.at({0, 1}), -2000);
  EXPECT_EQ(fourth.itemTops.at({0, 2}), -500);
}

TEST(PageFlowTest, AnItemCutBelowASectionHeaderContinuesOnTheNextPage) {
  Sections sections;
  sections.heights = {{{-950}}};
  PageFlow::Source source = sections.Source();
  source.sectionHeaderHeight = [](int) { return -100; };
  const PageFlow flow(source, 1, 0, -1000);
  // The 950 item would fit an empty page, but 130 units are gone before it starts: 870 are printed
  // here and 80 go to page 2.
  EXPECT_EQ(flow.PageCount(), 2);
  EXPECT_EQ(flow.Range(0, 2).firstItem, 0);
  Recorder second;
  PageFlow(source, 1, 0, -1000).PrintPage(source, 0, 2, second);
  EXPECT_EQ(second.itemShown.at({0, 0}), -870);  // below the -100 header, its -20 gap and the -10 line gap
}

TEST(PageFlowTest, EverySectionOfAThousandTakesItsPlace) {
  Sections sections;
  sections.heights.assign(1000, {{-100}});
  const PageFlow flow(sections.Source(), 1, 0, -1000);
  const int pages = flow.PageCount();
  EXPECT_EQ(flow.Range(0, pages).lastSection, 999);
  Recorder last;
  PageFlow(sections.Source(), 1, 0, -1000).PrintPage(sections.Source(), 0, pages, last);
  EXPECT_TRUE(last.itemTops.contains({999, 0}));
}

TEST(PageFlowTest, ASectionHeaderTallerThanThePageDoesNotHang) {
  Sections sections;
  sections.heights = {{{-100}}};
  PageFlow::Source source = sections.Source();
  // Five pages high, so no page break can make room for it. What counts is that the flow returns
  // at all; the exact number of pages is left open.
  source.sectionHeaderHeight = [](int) { return -5000; };
  const PageFlow flow(source, 1, 0, -1000);
  EXPECT_GE(flow.PageCount(), 1);
}

}  // namespace
