/*
 * Checks page numbering within sections, page and content rectangles, header shortening and
 * heading bar titles. Each print context is built fresh, but the paper format is set through a
 * free function and outlives the test that changes it.
 */
#include <gtest/gtest.h>

#include "framework/print_context.h"

namespace {

TEST(PrintContextTest, PagesCountWithinTheSectionTheirMarkerNames) {
  CPrintContext ctx;
  const int markers[] = {2, 2, 3, 3, 3};
  for (int page = 1; page <= 5; ++page) ctx.SetPageMarker(page, markers[page - 1]);
  // Long jobs keep their codes: no page prints with a header and footer only.
  ctx.SetPageMarker(120, 4);
  // Page 121 counts as 2 because page 120 carries the same marker. Pages 6, 99 and 122 have no
  // marker, so they report -1 and keep their own number.
  ctx.SetPageMarker(121, 4);
  const struct {
    int page, inSection, marker;
  } cases[] = {{1, 1, 2},     {2, 2, 2},     {3, 1, 3},      {4, 2, 3},    {5, 3, 3},
               {6, 6, -1},    {99, 99, -1},  {120, 1, 4},    {121, 2, 4},  {122, 122, -1}};
  for (const auto& c : cases) {
    ctx.SetPrinter(nullptr, c.page);
    EXPECT_EQ(ctx.GetPageInSection(), c.inSection) << c.page;
    EXPECT_EQ(ctx.GetPageMarker(), c.marker) << c.page;
  }
  // Page 0 is raised to the first page.
  ctx.SetPrinter(nullptr, 0);
  EXPECT_EQ(ctx.GetCurrentPage(), 1);
}

TEST(PrintContextTest, PageAndContentRectangles) {
  SetPaperFormat(PaperFormat{});
  CPrintContext ctx;
  WinRect page;
  ctx.GetPageRect(&page);
  EXPECT_EQ(page, (WinRect{0, -748, 5999, 249 - 9562}));
  WinRect content;
  ctx.GetContentRect(&content, WinRect{0, -748, 6000, -9000});
  // Y runs negative downwards: the top drops 259 units (-748 to -1007), while the other three
  // sides move in by 10.
  EXPECT_EQ(content, (WinRect{10, -1007, 5990, -8990}));
  SetPaperFormat(PaperFormat{7252.4995f, 5312.4995f, 0.5625f});
  ctx.GetPageRect(&page);
  EXPECT_EQ(page, (WinRect{0, -748, 5312, 249 - 7252}));
  // Puts the default format back for tests that run later.
  SetPaperFormat(PaperFormat{});
}

TEST(PrintContextTest, ShortenedRightTextsKeepFifteenCharacters) {
  EXPECT_EQ(ShortenedHeaderText("Twenty characters!!!", true), "Twenty characte...");
  EXPECT_EQ(ShortenedHeaderText("Fifteen chars!!", true), "Fifteen chars!!");
  EXPECT_EQ(ShortenedHeaderText("Twenty characters!!!", false), "Twenty characters!!!");
}

TEST(PrintContextTest, HeadingBarsUpperCaseTheCallersTitle) {
  CPrintContext ctx;
  QString title = "Master Plan";
  ctx.DrawHeadingBar(title, WinRect{0, 0, 1000, -2000});
  EXPECT_EQ(title, "MASTER PLAN");
}

}  // namespace
