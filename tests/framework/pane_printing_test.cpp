/*
 * Checks that the pages a pane counts are the pages it prints. The tests with the fixed measurer
 * call PreparePrinting and read the page table back through GetPageCount and GetPageEntry. The PDF
 * tests print through PrintPaneToPdf, read the file back with pdftotext and compare the words and
 * where they stand. The fixture holds one scripted UI and one print context, so the messages
 * collected and a page limit once set last until the end of the test.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <regex>
#include <limits>

#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "platform/scripted_ui.h"
#include "tests/framework/demo_pane.h"
#include "tests/framework/fixed_measurer.h"
#include "tests/framework/pane_pdf.h"
#include "tests/support/pdf_text.h"

namespace velm::test {
namespace {

// Compared whole with the text shown, so a change of wording must be made here too, down to the
// two spaces between the sentences.
const std::string kTooManyPages =
    "You cannot print more than 19 pages at a time.  Use print from page/to page to print all pages.";

class PanePrintingTest : public ::testing::Test {
 protected:
  PanePrintingTest() { SetScreenUi(&ui); }
  // The destructor body runs before ui is destroyed, so the global screen UI does not keep a
  // pointer to a fixture that is gone.
  ~PanePrintingTest() override { SetScreenUi(nullptr); }

  // Appends to the section and numbers from 0 on each call, so two sections filled this way hold
  // entries with the same names.
  static void Fill(DemoPane& pane, int section, int count) {
    for (int n = 0; n < count; ++n) pane.entries(section).push_back({QString("Entry %1").arg(n), false, ""});
  }

  ScriptedUi ui;
  CPrintContext ctx;
};

class FixedPrintingTest : public PanePrintingTest {
 protected:
  FixedMeasurer fixed;
  // Declared after fixed, and so destroyed before it: the measurer in force refers to fixed for as
  // long as the scope lasts.
  ScopedTextMeasurer measurer{fixed};
};

// With the fixed measurer a one-line printed item is -131 units; the flow
// fits 63 of them, with their gaps, in a page's content area.
TEST_F(FixedPrintingTest, ThePageTableHoldsWhatThePrintedFlowPutsOnEachPage) {
  DemoPane pane;
  Fill(pane, 0, 70);
  EXPECT_EQ(pane.PreparePrinting(&ctx), 2);
  EXPECT_EQ(pane.GetPageCount(0), 2);
  const PageRange first = pane.GetPageEntry(0, 1);
  EXPECT_EQ(first.firstItem, 0);
  EXPECT_EQ(first.lastItem, 62);
  // Asked for column 2 where the first page was asked for column 0: the break falls at the same
  // item. With 63 items on page 1, the other 7 are items 63 to 69; the blank row shown on screen
  // for typing is not among them.
  const PageRange second = pane.GetPageEntry(2, 2);
  EXPECT_EQ(second.firstSection, 0);
  EXPECT_EQ(second.firstItem, 63);
  EXPECT_EQ(second.lastItem, 69);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(FixedPrintingTest, ALaterSectionGoesOnBelowAnEarlierOneAcrossTheBreak) {
  // The 70 items of the test before, split 40 and 30, so that the break falls inside section 1.
  DemoPane pane(SelectionMode::Cell, 2);
  Fill(pane, 0, 40);
  Fill(pane, 1, 30);
  EXPECT_EQ(pane.PreparePrinting(&ctx), 2);
  const PageRange first = pane.GetPageEntry(0, 1);
  EXPECT_EQ(first.lastSection, 1);
  const PageRange second = pane.GetPageEntry(0, 2);
  EXPECT_EQ(second.firstSection, 1);
  EXPECT_EQ(second.firstItem, first.lastItem + 1);
  EXPECT_EQ(second.lastItem, 29);
}

TEST_F(FixedPrintingTest, MoreThan19PagesAreCutTo19WithTheMessageUnlessARangeWasChosen) {
  // 1250 items at no more than 63 a page need at least 20 pages, one above the limit.
  DemoPane pane(SelectionMode::Cell, 25);
  for (int s = 0; s < 25; ++s) Fill(pane, s, 50);
  EXPECT_EQ(pane.PreparePrinting(&ctx), 19);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{kTooManyPages});
  EXPECT_EQ(pane.GetPageCount(0), 19);
  EXPECT_EQ(pane.GetPageEntry(0, 20), PageRange{}) << "no entry past the pages printed";

  // The same context and UI go on being used: the limit is lifted for the second count, and the
  // one message already collected must remain the only one.
  ctx.SetPageLimit(std::numeric_limits<int>::max());
  const int all = pane.PreparePrinting(&ctx);
  EXPECT_GT(all, 19);
  EXPECT_EQ(ui.messageTexts().size(), 1u) << "a chosen range prints every page without the message";
  EXPECT_EQ(pane.GetPageEntry(0, all).lastSection, 24);
  EXPECT_EQ(pane.GetPageEntry(0, all).lastItem, 49);
}

TEST_F(FixedPrintingTest, RichTextIsMeasuredAsThePlainTextItShows) {
  DemoPane pane;
  // The same words as the next entry inside RTF markup. Measured with its markup, the far longer
  // string could take more lines than are drawn.
  pane.entries().push_back({"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Call the bank}", false, ""});
  pane.entries().push_back({"Call the bank", false, ""});
  EXPECT_EQ(pane.GetItemHeight(0, DemoPane::kTask, 0), pane.GetItemHeight(0, DemoPane::kTask, 1));
}

// Prints the pane as a module window does (count, lay out, each page with
// its header and footer) to a PDF file; the text of each page.
std::vector<std::string> PrintToPdf(DemoPane& pane, CPrintContext& ctx, const QString& path) {
  PrintPaneToPdf(pane, ctx, path);
  return PdfPageTexts(path.toStdString());
}

// How often each "Entry n" of the pane appears over the printed pages.
std::map<int, int> PrintedEntries(const std::vector<std::string>& pages) {
  std::map<int, int> seen;
  // The digits are matched to their end, so "Entry 12" counts for 12 and not for 1.
  const std::regex entry("Entry (\\d+)");
  for (const std::string& page : pages) {
    for (auto match = std::sregex_iterator(page.begin(), page.end(), entry); match != std::sregex_iterator(); ++match) {
      ++seen[std::stoi((*match)[1])];
    }
  }
  return seen;
}

class PdfPrintingTest : public PanePrintingTest {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so no test here reads a PDF without
    // the tool.
    if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  QString PdfPath() const { return folder.filePath("pane.pdf"); }
  QTemporaryDir folder;
};

TEST_F(PdfPrintingTest, APaneOfSeveralPagesPrintsToPdfWithItsTextsOnTheirPages) {
  DemoPane pane;
  Fill(pane, 0, 120);
  pane.entries()[3].done = true;
  const std::vector<std::string> pageTexts = PrintToPdf(pane, ctx, PdfPath());
  ASSERT_GE(pageTexts.size(), 2u);
  EXPECT_EQ(static_cast<int>(pageTexts.size()), pane.GetPageCount(0));
  EXPECT_NE(pageTexts[0].find("TASK"), std::string::npos);
  EXPECT_NE(pageTexts[0].find("MASTER PLAN"), std::string::npos);
  // PrintPaneToPdf passes the title and the date in mixed case and the date in full; the page
  // header prints capitals and shortens the date.
  EXPECT_NE(pageTexts[0].find("THURSDAY, DECEM..."), std::string::npos);
  EXPECT_NE(pageTexts[0].find("Entry 0\n"), std::string::npos);
  EXPECT_EQ(pageTexts[0].find("Entry 119"), std::string::npos);
  EXPECT_NE(pageTexts.back().find("Entry 119"), std::string::npos);
  EXPECT_NE(pageTexts.back().find("NOTE"), std::string::npos);
  EXPECT_NE(pageTexts[1].find(PageFooterCredit().left(20).toStdString()), std::string::npos);
}

TEST_F(PdfPrintingTest, ThePagesCountedAreThePagesPrintedAndEveryRowIsOnOne) {
  DemoPane pane(SelectionMode::Cell, 3);
  for (int s = 0; s < 3; ++s) {
    // Numbered across the sections, 0 to 209, so each row has a name of its own. A lost row makes
    // the map smaller than 210, and a row printed twice raises its count to 2.
    for (int n = 0; n < 70; ++n) pane.entries(s).push_back({QString("Entry %1").arg(s * 70 + n), false, ""});
  }
  const std::vector<std::string> pages = PrintToPdf(pane, ctx, PdfPath());
  EXPECT_EQ(static_cast<int>(pages.size()), pane.GetPageCount(0));
  const std::map<int, int> seen = PrintedEntries(pages);
  EXPECT_EQ(seen.size(), 210u);
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](const auto& entry) { return entry.second == 1; }));
}

TEST_F(PdfPrintingTest, WithTheMessage19PagesPrintAndARangeReachesTheRest) {
  DemoPane pane;
  Fill(pane, 0, 1500);
  const std::vector<std::string> first = PrintToPdf(pane, ctx, PdfPath());
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{kTooManyPages});
  EXPECT_EQ(first.size(), 19u);
  EXPECT_EQ(pane.GetPageCount(0), 19);

  // The message cut the first run to 19 pages, and with them the table that GetPageCount reads;
  // the second run prepares it again and must reach entry 1499.
  ctx.SetPageLimit(std::numeric_limits<int>::max());
  const std::vector<std::string> all = PrintToPdf(pane, ctx, PdfPath());
  EXPECT_EQ(static_cast<int>(all.size()), pane.GetPageCount(0));
  EXPECT_EQ(PrintedEntries(all).size(), 1500u);
}

TEST_F(PdfPrintingTest, AThousandOneItemSectionsAllPrint) {
  DemoPane pane(SelectionMode::Cell, 1000);
  for (int s = 0; s < 1000; ++s) pane.entries(s).push_back({QString("Entry %1").arg(s), false, ""});
  ctx.SetPageLimit(std::numeric_limits<int>::max());
  EXPECT_EQ(PrintedEntries(PrintToPdf(pane, ctx, PdfPath())).size(), 1000u);
}

// One column of texts printed in a column of a given width.
class ColumnOfTexts : public CPlannerPane {
 public:
  ColumnOfTexts(int width, std::vector<QString> texts) : width_(width), texts_(std::move(texts)) {
    Create(QRect(0, 0, 400, 300), nullptr);
    AddColumn("Text", velm::ColumnWidth::Share(100), this, velm::CellKind::Text, velm::CellClick::Select, true);
  }
  int GetItemCount(int, int) override { return static_cast<int>(texts_.size()); }
  std::optional<QString> GetItemText(int, int, int i, bool) override { return texts_[i]; }
  // Lays the printed column out from width_ instead of the screen share given to AddColumn, so
  // that a test can choose the exact width on paper.
  int PreparePrinting(CPrintContext* ctx) override {
    WinRect page;
    ctx->GetPageRect(&page);
    return PaginateColumns(ctx, SideBySide(page, {width_}));
  }

 private:
  int width_;
  std::vector<QString> texts_;
};

// Row r holds 1 to 14 words of several widths, each marked with its row, so
// that at every width some rows overflow a line by one word.
std::vector<QString> RowsOfWords(int rows) {
  std::vector<QString> texts;
  for (int r = 0; r < rows; ++r) {
    QStringList words;
    for (int j = 0; j <= r % 14; ++j) {
      // Row 5 has six words, whose runs of m are 6, 3, 6, 3, 6 and 3 long: 1 + 5 % 6 = 6, then 1 +
      // 8 % 6 = 3. The row number takes two digits, which the test reads back, so rows must stay
      // below 100.
      words << QString("r%1%2").arg(r, 2, 10, QLatin1Char('0')).arg(QString(1 + (3 * j + r) % 6, QLatin1Char('m')));
    }
    texts.push_back(words.join(' '));
  }
  return texts;
}

// Every word is printed whole inside its column, and all of a row's words
// stand above the next row's: a row is as high as the lines drawn in it.
TEST_F(PdfPrintingTest, RowsAreMeasuredAsTheirTextIsDrawnAtAnyWidth) {
  const std::vector<QString> texts = RowsOfWords(42);
  for (const int width : {700, 1100, 1650, 2400, 3300}) {
    ColumnOfTexts pane(width, texts);
    PrintPaneToPdf(pane, ctx, PdfPath());
    std::map<int, std::vector<PdfWord>> byRow;
    for (const PdfWord& word : PdfWords(PdfPath().toStdString())) {
      // Passes by the words of the header and footer. A row's word has at least four characters:
      // the r, two digits of the row number and one m.
      if (word.text.size() > 3 && word.text[0] == 'r' && std::isdigit(word.text[1])) {
        byRow[std::stoi(word.text.substr(1, 2))].push_back(word);
      }
    }
    // The margin is in inches, the width in thousandths of an inch and the PDF in points, 72 to
    // the inch; a width of 700 adds 50.4 points to the margin.
    const double columnRight = (GetPaperFormat().leftMargin * 1000 + width) * 72 / 1000;
    for (int r = 0; r < static_cast<int>(texts.size()); ++r) {
      const std::string where = "width " + std::to_string(width) + ", row " + std::to_string(r);
      const std::vector<PdfWord>& words = byRow[r];
      // An ASSERT, since words.back() and the search for the lowest word below need at least one
      // word.
      ASSERT_EQ(static_cast<int>(words.size()), texts[r].count(' ') + 1) << where << ": a word cut off";
      for (const PdfWord& word : words) EXPECT_LE(word.xMax, columnRight) << where << " " << word.text;
      // For the last row this adds an empty entry, which the next line skips. Adding to a std::map
      // leaves the reference in words valid.
      const auto& next = byRow[r + 1];
      // Heights on different pages cannot be compared, as y starts again at the top of each page.
      if (next.empty() || next.front().page != words.back().page) continue;
      const auto lowest = std::max_element(words.begin(), words.end(), [](auto& a, auto& b) { return a.yMax < b.yMax; });
      const auto highest = std::min_element(next.begin(), next.end(), [](auto& a, auto& b) { return a.yMin < b.yMin; });
      // y grows down the page here; boxes of neighbouring rows may overlap by less than one point.
      EXPECT_LT(lowest->yMax, highest->yMin + 1) << where << ": " << lowest->text << " runs into the next row";
    }
  }
}

TEST_F(PdfPrintingTest, AnItemTallerThanAPageGoesOnOverTheNextPages) {
  DemoPane pane;
  QString tall;
  // 150 lines in one note cannot stand on one page, so the break must fall inside the item.
  for (int line = 0; line < 150; ++line) tall += QString("Line %1 of a long entry\r\n").arg(line);
  pane.entries().push_back({"Entry 0", false, tall});
  pane.entries().push_back({"Entry 1", false, ""});
  const std::vector<std::string> pages = PrintToPdf(pane, ctx, PdfPath());
  ASSERT_GE(pages.size(), 2u);
  std::string all;
  for (const std::string& page : pages) all += page;
  for (const int line : {0, 75, 149}) {
    EXPECT_NE(all.find("Line " + std::to_string(line) + " of"), std::string::npos) << line;
  }
  EXPECT_NE(pages.back().find("Line 149 of"), std::string::npos);
  EXPECT_EQ(pages.back().find("Line 0 of"), std::string::npos) << "a continued item shows its next lines";
}

}  // namespace
}  // namespace velm::test
