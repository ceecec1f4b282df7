/*
 * Checks which print commands each screen offers, and how a print job gets its orientation, page
 * range and name. The table of print kinds is tested through free functions alone, while the other
 * tests build a document, a main frame and its view, and print to a PDF in a temporary folder.
 * ScriptedPrintDialogs plays the user: the view asks it for the printer, and it records the
 * question before giving its scripted answer. A test goes to a screen first and, where the page
 * count or content matters, sets the print kind before it prints.
 */
#include <gtest/gtest.h>

#include <QPrinter>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/print_context.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "shell/main_frame.h"
#include "shell/print_dialogs.h"
#include "shell/print_kinds.h"
#include "shell/velm_view.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temp_folder.h"

namespace {

// Prints to a PDF file after "choosing" the orientation the user asked for.
class ScriptedPrintDialogs : public PrintDialogs {
 public:
  bool accept = true;
  int asked = 0;
  // The pages the user asks for, from and to; none leaves the dialog's choice.
  std::optional<std::pair<int, int>> range;
  std::vector<QString> namesShown;
  // The call is recorded before the answer, so a refused dialog still counts as asked. Portrait is
  // set on every call, which gives the landscape test a choice to override.
  bool ChoosePrinter(QPrinter& printer) override {
    ++asked;
    namesShown.push_back(printer.docName());
    printer.setPageOrientation(QPageLayout::Portrait);
    // With no range the printer's page settings are left alone, so one left over from an earlier
    // job would show in the page count.
    if (range) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(range->first, range->second);
    }
    return accept;
  }
  void SetUpPrinter(QPrinter&) override {}
};

TEST(PrintKinds, FollowTheShownScreen) {
  struct Case {
    int group, screen, screenKind, sectionKind;
    bool screenEnabled, sectionEnabled;
  };
  using namespace print_kind;
  // A kind does not mean that its command is enabled, hence the separate flags. Both weekly rows
  // have kWeeklySection, which depends on the group alone, yet only the schedule screen may print
  // it.
  const Case cases[] = {
      {group::kHome, screen::kDefault, kNone, kNone, false, false},
      {group::kDaily, screen::kDailyCalendar, kDailyCalendar, kDailySection, true, true},
      {group::kWeekly, screen::kWeeklyCelebrate, kNone, kWeeklySection, false, false},
      {group::kWeekly, screen::kWeeklySchedule, kWeeklySchedule, kWeeklySection, true, true},
      {group::kMonthly, screen::kMonthly, kMonthly, kMonthly, true, true},
      {group::kProject, screen::kProjectSchedule, kNone, kProjectSection, false, false},
      {group::kProject, screen::kProjectGamePlan, kProjectGamePlan, kProjectSection, true, false},
      {group::kJournal, screen::kJournalEntry, kJournalEntry, kNone, true, false},
      {group::kZuvi, screen::kZuviCompany, kZuviCompany, kNone, true, false},
      {group::kEnterprise, screen::kKeyResultsTracking, kKeyResultsTracking, kNone, false, false},
      {group::kDecisionMaker, screen::kDecisionOutcomes, kDecisionOutcomes, kDecisionSection, true, true},
      {group::kOpportunity, screen::kMoreTime, kMoreTime, kNone, true, false},
      {group::kDrivingForce, screen::kTopTwelveGoals, kTopTwelveGoals, kNone, true, false},
      {group::kFulfillment, screen::kVisionForSuccess, kVisionForSuccess, kVisionForSuccess, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PrintScreenKind(c.group, c.screen), c.screenKind) << c.screen;
    EXPECT_EQ(PrintSectionKind(c.group), c.sectionKind) << c.screen;
    EXPECT_EQ(CanPrintScreen(c.group, c.screen), c.screenEnabled) << c.screen;
    EXPECT_EQ(CanPrintSection(c.group, c.screen), c.sectionEnabled) << c.screen;
  }
  // The company screen shares the professional mode, and the chooser has none, which is reported
  // as 0.
  EXPECT_EQ(ZuviPrintOptionsMode(group::kZuvi, screen::kZuviPersonal), kZuviPersonal);
  EXPECT_EQ(ZuviPrintOptionsMode(group::kZuvi, screen::kZuviCompany), kZuviProfessional);
  EXPECT_EQ(ZuviPrintOptionsMode(group::kZuvi, screen::kZuviChooser), 0);
}

class Printing : public testing::Test {
 protected:
  Printing() {
    // Writing to a file needs no real printer and lets a test read the finished job back.
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(folder_.Path("out.pdf")));
  }
  // The order of these members matters: doc_ is built from ui_ and profile_, frame_ from doc_, and
  // view_ is bound to the view that frame_ hands out.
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
  view_.GoTo(group::kWeekly, screen::kWeeklyCreate, velm::GetToday());
  view_.Print(printer_, &dialogs_, true);
  EXPECT_EQ(printer_.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(CPrintContext::PageWidth(), 5312);
  EXPECT_EQ(CPrintContext::PageHeight(), 7252);
  // The page size is read through static functions and outlives a job, so this second print shows
  // that the width goes back from 5312 to 5999.
  view_.Print(printer_, &dialogs_, false);
  EXPECT_EQ(printer_.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(CPrintContext::PageWidth(), 5999);
}

TEST_F(Printing, ACancelledDialogPrintsNothing) {
  dialogs_.accept = false;
  view_.GoTo(group::kDaily, screen::kDailyCapture, velm::GetToday());
  // The return value is the number of pages printed; the count below shows that the dialog really
  // was asked.
  EXPECT_EQ(view_.Print(printer_, &dialogs_, false), 0);
  EXPECT_EQ(dialogs_.asked, 1);
}

// The monthly screen prints two pages; a range chosen once does not stay.
TEST_F(Printing, APageRangeIsForTheJobItWasChosenFor) {
  view_.GoTo(group::kMonthly, screen::kMonthly, velm::GetToday());
  view_.SetPrintKind(print_kind::kMonthly);
  // From 2 to 2 is one page of the two, so Print returns 1.
  dialogs_.range = std::pair(2, 2);
  EXPECT_EQ(view_.Print(printer_, &dialogs_, false), 1);
  dialogs_.range.reset();
  EXPECT_EQ(view_.Print(printer_, &dialogs_, false), 2) << "the next job starts at all pages";
  // The range is chosen again so that the direct print below, which passes no dialogs, has a range
  // to forget.
  dialogs_.range = std::pair(2, 2);
  EXPECT_EQ(view_.Print(printer_, &dialogs_, false), 1);
  EXPECT_EQ(view_.Print(printer_, nullptr, false), 2) << "nor does a direct print keep it";
  EXPECT_EQ(printer_.outputFileName(), QString::fromStdString(folder_.Path("out.pdf"))) << "the printer stays chosen";
}

TEST_F(Printing, AJobIsNamedAfterThePlanAndTheScreen) {
  if (!velm::test::HasPdfToText()) GTEST_SKIP() << "poppler-utils is not installed";
  // The answer has to be queued before FileNew, which takes the new plan's path from it. Job names
  // then use the file name without its folder.
  ui_.AnswerNextFileDialog(folder_.Path("Family plan.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  // The last case has no screen name to add, so the job name is the bare file name without a dash.
  const struct {
    int group, screen;
    const char* name;
  } cases[] = {{group::kDaily, screen::kDailyCalendar, "Family plan.kvx - Daily Calendar"},
               {group::kWeekly, screen::kWeeklyRolesWithActions, "Family plan.kvx - Roles Capture with Actions"},
               {group::kMonthly, screen::kMonthly, "Family plan.kvx - Monthly Calendar"},
               {group::kDecisionMaker, screen::kDecisionConsequences, "Family plan.kvx - Decision Consequences"},
               {group::kDrivingForce, screen::kDefault, "Family plan.kvx"}};
  for (const auto& c : cases) {
    view_.GoTo(c.group, c.screen, velm::GetToday());
    EXPECT_EQ(view_.PrintJobName().toStdString(), c.name);
  }
  view_.GoTo(group::kDaily, screen::kDailyCalendar, velm::GetToday());
  view_.SetPrintKind(print_kind::kDailyCalendar);
  ASSERT_GT(view_.Print(printer_, &dialogs_, false), 0);
  // The name has to be on the printer before the dialog opens and also end up as the title inside
  // the PDF.
  EXPECT_EQ(dialogs_.namesShown.back().toStdString(), "Family plan.kvx - Daily Calendar");
  EXPECT_EQ(velm::test::PdfTitle(folder_.Path("out.pdf")), "Family plan.kvx - Daily Calendar");
}

TEST_F(Printing, PrintScreenAsksForThePrinterThroughTheFrame) {
  frame_.SetPrintDialogs(&dialogs_);
  dialogs_.accept = false;
  view_.GoTo(group::kWeekly, screen::kWeeklyCommit, velm::GetToday());
  frame_.RunCommand(command::kPrintScreen);
  // The command takes the kind from the shown screen before it asks for a printer, so the kind is
  // set even though the dialog is refused.
  EXPECT_EQ(view_.printKind(), print_kind::kWeeklyCommit);
  EXPECT_EQ(dialogs_.asked, 1);
}

}  // namespace
