#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "platform/scripted_ui.h"
#include "tests/framework/demo_pane.h"
#include "tests/framework/fixed_measurer.h"

namespace velm::test {
namespace {

const std::string kTooManyPages =
    "You cannot print more than 19 pages at a time.  Use print from page/to page to print all pages.";

class PanePrintingTest : public ::testing::Test {
 protected:
  PanePrintingTest() { SetScreenUi(&ui); }
  ~PanePrintingTest() override { SetScreenUi(nullptr); }

  static void Fill(DemoPane& pane, int section, int count) {
    for (int n = 0; n < count; ++n) pane.entries(section).push_back({QString("Entry %1").arg(n), false, ""});
  }

  ScriptedUi ui;
  CPrintContext ctx;
};

class FixedPrintingTest : public PanePrintingTest {
 protected:
  FixedMeasurer fixed;
  ScopedTextMeasurer measurer{fixed};
};

// With the fixed measurer a one-line printed item is -131 units, -141 with its
// gap; the table fits 57 of them above its limit of -8565 + 508, while the
// flow that counts and prints the pages fits 63 in the content area.
TEST_F(FixedPrintingTest, ASectionThatBeganThePageIsSplitAtTheFirstRowThatDoesNotFit) {
  DemoPane pane;
  Fill(pane, 0, 70);
  EXPECT_EQ(pane.PreparePrinting(&ctx), 2);
  EXPECT_EQ(pane.GetPageCount(0), 2);
  const PageRange& first = pane.GetPageEntry(0, 1);
  EXPECT_EQ(first.firstItem, 0);
  EXPECT_EQ(first.lastItem, 57);
  const PageRange& second = pane.GetPageEntry(2, 2);
  EXPECT_EQ(second.firstSection, 0);
  EXPECT_EQ(second.firstItem, 57);
  EXPECT_EQ(second.lastItem, 69);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(FixedPrintingTest, ASectionThatDoesNotFitBelowAnEarlierOneMovesWhole) {
  DemoPane pane(1, 2);
  Fill(pane, 0, 40);
  Fill(pane, 1, 30);
  pane.PreparePrinting(&ctx);
  EXPECT_EQ(pane.GetPageCount(0), 2);
  const PageRange& first = pane.GetPageEntry(0, 1);
  EXPECT_EQ(first.lastSection, 0);
  EXPECT_EQ(first.lastItem, 39);
  const PageRange& second = pane.GetPageEntry(0, 2);
  EXPECT_EQ(second.firstSection, 1);
  EXPECT_EQ(second.firstItem, 0);
}

TEST_F(FixedPrintingTest, ReachingPage19AtASectionEndShowsTheMessageOnceAndStops) {
  DemoPane pane(1, 25);
  for (int s = 0; s < 25; ++s) Fill(pane, s, 50);
  pane.PreparePrinting(&ctx);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{kTooManyPages});
  EXPECT_EQ(pane.GetPageCount(0), 19);
  EXPECT_EQ(pane.GetPageEntry(0, 19).firstSection, 18);
}

TEST_F(FixedPrintingTest, ASectionRunningPastPage19StopsTheTableWithTheMessage) {
  DemoPane pane;
  Fill(pane, 0, 57 * 21);
  pane.PreparePrinting(&ctx);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{kTooManyPages});
  EXPECT_EQ(pane.GetPageCount(0), 19);
}

std::string RunTool(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  pclose(pipe);
  return output;
}

TEST_F(PanePrintingTest, APaneOfSeveralPagesPrintsToPdfWithItsTextsOnTheirPages) {
  if (RunTool("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  DemoPane pane;
  Fill(pane, 0, 120);
  pane.entries()[3].done = true;
  QTemporaryDir folder;
  const QString path = folder.filePath("pane.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setFullPage(true);

  const int pages = pane.PreparePrinting(&ctx);
  ASSERT_GE(pages, 2);
  pane.DrawTo(&ctx);
  QPainter painter(&printer);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    SetUpPrinterPainter(painter, printer);
    ctx.SetPrinter(&painter, page);
    ctx.DrawPageHeader("Master Plan", "Thursday, December 17, 2026", true);
    pane.PrintPage(&ctx);
    ctx.DrawPageFooter();
  }
  painter.end();

  const std::string text = RunTool("pdftotext -layout '" + path.toStdString() + "' -");
  std::vector<std::string> pageTexts;
  std::stringstream stream(text);
  for (std::string pageText; std::getline(stream, pageText, '\f');) pageTexts.push_back(pageText);
  if (!pageTexts.empty() && pageTexts.back().find_first_not_of(" \n") == std::string::npos) pageTexts.pop_back();
  ASSERT_EQ(static_cast<int>(pageTexts.size()), pages);
  EXPECT_NE(pageTexts[0].find("TASK"), std::string::npos);
  EXPECT_NE(pageTexts[0].find("MASTER PLAN"), std::string::npos);
  EXPECT_NE(pageTexts[0].find("THURSDAY, DECEM..."), std::string::npos);
  EXPECT_NE(pageTexts[0].find("Entry 0\n"), std::string::npos);
  EXPECT_EQ(pageTexts[0].find("Entry 119"), std::string::npos);
  EXPECT_NE(pageTexts.back().find("Entry 119"), std::string::npos);
  EXPECT_NE(pageTexts.back().find("NOTE"), std::string::npos);
  EXPECT_NE(pageTexts[1].find(PageFooterCredit().left(20).toStdString()), std::string::npos);
}

}  // namespace
}  // namespace velm::test
