// Long statements on printed pages: whole wrapped lines on each page, every
// character once, measured by the one measurer.
#include "framework/statement_pages.h"

#include <gtest/gtest.h>

#include "framework/print_context.h"
#include "tests/framework/fixed_measurer.h"

namespace velm::test {
namespace {

// Printer-sized lines of 100 units, ten characters to a 500-unit line.
constexpr int kWidth = 500;
QFont PrinterFont() {
  QFont font;
  font.setPixelSize(120);
  return font;
}

// The default height of 300 holds three lines of 100 units.
std::vector<StatementPage> Paginate(const QString& text, int pageHeight = 300) {
  return PaginateStatement(FixedMeasurer(), PrinterFont(), text, kWidth, pageHeight);
}

// Joins without a trailing line break, and each line stays under ten characters, so the count is
// also the number of printed lines at this width.
QString Lines(int count) {
  QStringList lines;
  for (int n = 1; n <= count; ++n) lines << QStringLiteral("line %1").arg(n);
  return lines.join(QStringLiteral("\r\n"));
}

TEST(StatementPages, PagesHoldWholeLinesAndNoPageIsLeftBlank) {
  // At three lines to the page, 6 lines fill two pages exactly and must not open a third, while 7
  // lines need one. Empty text still gives one page, so a caller always has something to print.
  const struct {
    const char* name;
    QString text;
    std::size_t pages;
  } cases[] = {
      {"no text", QString(), 1},
      {"one line", QStringLiteral("Be kind"), 1},
      {"two pages exactly", Lines(6), 2},
      {"one line more", Lines(7), 3},
      {"two and a half pages", Lines(8), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Paginate(c.text).size(), c.pages);
  }
  // The page for empty text has no lines at all, not one empty line.
  EXPECT_TRUE(Paginate(QString()).front().empty());
  EXPECT_EQ(Paginate(Lines(8))[2], (StatementPage{"line 7", "line 8"}));
}

TEST(StatementPages, LinesBreakBeforeWordsAndCutOnlyWordsLongerThanALine) {
  // With ten characters to the line, "Tom & " takes 6 and "Jerry" would make 11, so it moves down
  // whole. The 25-letter word is cut at 10 and 20, and its last 5 letters share a line with " z".
  const struct {
    const char* name;
    QString text;
    StatementPage lines;
  } cases[] = {
      {"words", QStringLiteral("Tom & Jerry are friends"), {"Tom & ", "Jerry are ", "friends"}},
      {"a word longer than a line", QStringLiteral("abcdefghijklmnopqrstuvwxy z"), {"abcdefghij", "klmnopqrst", "uvwxy z"}},
      {"paragraphs and an empty one", QStringLiteral("one\r\n\r\ntwo"), {"one", "", "two"}},
      {"blanks stay at the line's end", QStringLiteral("aaaa     bbbb"), {"aaaa     ", "bbbb"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A height of 1000 gives ten lines, so each case fits on a single page and only the line
    // breaks are tested.
    const std::vector<StatementPage> pages = Paginate(c.text, 1000);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.front(), c.lines);
  }
}

TEST(StatementPages, EveryCharacterIsOnExactlyOneLineInOrder) {
  QString text;
  for (int n = 0; n < 40; ++n) text += QStringLiteral("word%1 & more, ").arg(n);
  text += QStringLiteral("\r\nthe end");
  QString printed;
  for (const StatementPage& page : Paginate(text)) printed += page.join(QString());
  // Only the CR LF pair is missing from the printed lines; blanks at line ends must survive. The
  // copy is needed because remove() changes the string it is called on.
  EXPECT_EQ(printed, QString(text).remove(QStringLiteral("\r\n")));
}

// On paper: 118 characters to the line and 82 lines to the page under the
// heading bar.
TEST(StatementPages, APrintedStatementCountsThePagesItsLinesFill) {
  FixedMeasurer fixed;
  // Declared after the measurer it refers to, so it is destroyed first.
  ScopedTextMeasurer measurer{fixed};
  CPrintContext ctx;
  StatementPrint print;
  EXPECT_EQ(print.Prepare(ctx, QString()), 1);
  EXPECT_EQ(print.Prepare(ctx, QString(118, QLatin1Char('x'))), 1);
  // The 119th character wraps onto a second line, which still fits the first page.
  EXPECT_EQ(print.Prepare(ctx, QString(119, QLatin1Char('x'))), 1);
  EXPECT_EQ(print.Prepare(ctx, Lines(164)), 2);
  // 205 lines are two pages of 82 and one of 41. Preparing the same object again starts a new
  // count rather than adding to the last one.
  EXPECT_EQ(print.Prepare(ctx, Lines(205)), 3);
}

}  // namespace
}  // namespace velm::test
