#include <gtest/gtest.h>

#include <QPrinter>

#include "core/velm_doc.h"
#include "framework/print_context.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "shell/main_frame.h"
#include "shell/print_dialogs.h"
#include "shell/print_kinds.h"
#include "shell/velm_view.h"
#include "tests/support/temp_folder.h"

namespace {

// Prints to a PDF file after "choosing" the orientation the user asked for.
class ScriptedPrintDialogs : public PrintDialogs {
 public:
  bool accept = true;
  int asked = 0;
  bool ChoosePrinter(QPrinter& printer) override {
    ++asked;
    printer.setPageOrientation(QPageLayout::Portrait);
    return accept;
  }
  void SetUpPrinter(QPrinter&) override {}
};

TEST(PrintKinds, FollowTheShownScreen) {
  struct Case {
    int group, screen, screenKind, sectionKind;
    bool screenEnabled, sectionEnabled;
  };
  const Case cases[] = {{0, -1, 0, 0, false, false},      {1, 103, 23, 1, true, true},
                        {2, 206, 0, 4, false, false},     {2, 205, 43, 4, true, true},
                        {3, 3, 9, 9, true, true},         {4, 405, 0, 10, false, false},
                        {4, 408, 63, 10, true, false},    {5, 502, 17, 0, true, false},
                        {7, 704, 28, 0, true, false},     {9, 902, 25, 0, false, false},
                        {1000, 1001, 28, 42, true, true}, {1100, 1109, 41, 0, true, false},
                        {1200, 1204, 59, 0, true, false}, {8, 801, 47, 47, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PrintScreenKind(c.group, c.screen), c.screenKind) << c.screen;
    EXPECT_EQ(PrintSectionKind(c.group), c.sectionKind) << c.screen;
    EXPECT_EQ(CanPrintScreen(c.group, c.screen), c.screenEnabled) << c.screen;
    EXPECT_EQ(CanPrintSection(c.group, c.screen), c.sectionEnabled) << c.screen;
  }
  EXPECT_EQ(ZuviPrintOptionsMode(7, 703), 22);
  EXPECT_EQ(ZuviPrintOptionsMode(7, 704), 21);
  EXPECT_EQ(ZuviPrintOptionsMode(7, 701), 0);
}

class Printing : public testing::Test {
 protected:
  Printing() {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(folder_.Path("out.pdf")));
  }
  velm::test::TempFolder folder_;
  velm::ScriptedUi ui_;
  velm::MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CMainFrame frame_{doc_, profile_, ui_};
  CVELMView& view_ = *frame_.view();
  ScriptedPrintDialogs dialogs_;
  QPrinter printer_;
};

TEST_F(Printing, VelmJrPrintsLandscapeWhateverTheDialogChose) {
  view_.GoTo(2, 203, velm::GetToday());
  view_.Print(printer_, &dialogs_, true);
  EXPECT_EQ(printer_.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(CPrintContext::PageWidth(), 5312);
  EXPECT_EQ(CPrintContext::PageHeight(), 7252);
  view_.Print(printer_, &dialogs_, false);
  EXPECT_EQ(printer_.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(CPrintContext::PageWidth(), 5999);
}

TEST_F(Printing, ACancelledDialogPrintsNothing) {
  dialogs_.accept = false;
  view_.GoTo(1, 101, velm::GetToday());
  EXPECT_EQ(view_.Print(printer_, &dialogs_, false), 0);
  EXPECT_EQ(dialogs_.asked, 1);
}

TEST_F(Printing, PrintScreenAsksForThePrinterThroughTheFrame) {
  frame_.SetPrintDialogs(&dialogs_);
  dialogs_.accept = false;
  view_.GoTo(2, 204, velm::GetToday());
  frame_.RunCommand(2022);
  EXPECT_EQ(view_.printKind(), 8);
  EXPECT_EQ(dialogs_.asked, 1);
}

}  // namespace
