// Steps 4 and 5 of the Windows of Opportunity as a user drives them: the
// zones' hours against the week, NET time, the printed lists, the More
// Time Calculator and the hours chart with its reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>

#include "framework/colors.h"
#include "opportunity/assessment_rows.h"
#include "opportunity/hours_chart.h"
#include "opportunity/more_time_rows.h"
#include "opportunity/screens/more_time_calculator_dlg.h"
#include "opportunity/screens/more_time_screen.h"
#include "opportunity/screens/zone_summary_screen.h"
#include "opportunity/zone_summary_rows.h"
#include "tests/opportunity/screens/opportunity_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/pdf_text.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using testing::ElementsAre;
namespace op = velm::opportunity;
using L = op::ZoneHoursList;

// Gives the tests two ways in: activities put directly into an assessment as a starting state, and
// drivers that work the screen's grids as a user would.
class MoreTime : public WindowsOfOpportunity {
 protected:
  CAssessment& Assessment(const char* name) {
    // The null prompt creates the assessment without asking for a name; the caller's name is set
    // afterwards.
    CAssessment& assessment = *assessments().NewAssessment(nullptr);
    assessment.name = name;
    return assessment;
  }
  // Bypasses the grid, so an activity with an empty name can be set up, which the grid would not
  // accept.
  static void AddActivity(CAssessment& assessment, int zone, const std::string& name, double hours) {
    CZoneItem& item = *assessment.NewZoneItem(zone);
    item.activity = name;
    item.hours = hours;
  }
  GridDriver List(const char* name) { return Grid("moreTimeScreen", name); }
  // Reads the pane afresh at each call, so a check after an edit sees what the pane shows by then.
  std::string Available() { return List("availableHoursPane").Text(0, 0, 0); }
};

TEST_F(MoreTime, HoursTypedIntoTheZonesCountAgainstTheWeek) {
  // The assessment has to exist before the command opens the screens that work on it.
  Assessment("Mine");
  RunCommand(command::kGoOpportunity);
  Click(bar().StepButton(command::kMoreTimeTab));
  ASSERT_EQ(view_.screen(), 1109);
  EXPECT_TRUE(Find<QWidget>("moreTimeScreen").isVisible());
  // rfind from position 0 finds the text only at the very start, so this checks how the pane's
  // text begins.
  EXPECT_EQ(List("moreTimeIntroPane").Text(0, 0, 0).rfind("Consider the activities below", 0), 0u);
  EXPECT_EQ(Available(), "168.00  Available Hours.");
  EXPECT_THAT(List("fulfillmentHoursList").Lines(), ElementsAre("<none>", "Total Hours:", "Total Net Hours:"));

  GridDriver fulfillment = List("fulfillmentHoursList");
  GridDriver escape = List("escapeHoursList");
  // Typing hours into the row without an activity must bring up the message and add nothing.
  fulfillment.Type(0, L::kHours, 0, "5");
  EXPECT_EQ(ui_.messageTexts().back(), "Please enter an Activity first.");
  // Each name typed turns the empty row into an activity and puts a new empty row below. That is
  // why the second name goes to row 1, and why the hours can follow only afterwards.
  fulfillment.Type(0, L::kActivity, 0, "Read");
  fulfillment.Type(0, L::kActivity, 1, "Language tapes");
  fulfillment.Type(0, L::kHours, 0, "80");
  fulfillment.Type(0, L::kHours, 1, "20");
  escape.Type(0, L::kActivity, 0, "Television");
  escape.Type(0, L::kHours, 0, "80");
  // 168 - (80 + 20 + 80) = -12, shown although nothing was typed in the pane itself.
  EXPECT_EQ(Available(), "-12.00  Available Hours.") << "the pane follows each edit";
  EXPECT_EQ(List("availableHoursPane").Color(0, 0, 0), 0x000000FFu);
  // A refused number leaves the stored 80, so the hours left do not move either.
  escape.Type(0, L::kHours, 0, "-1");
  EXPECT_EQ(ui_.messageTexts().back(), "Please enter a number between 0 and 168.");
  EXPECT_EQ(escape.Text(0, L::kHours, 0), "80.00");

  // The click on the NET cell takes the 20 hours of row 1 out of the week: 168 - 160 = 8. Rows 3
  // and 4 are the two totals below the empty row.
  fulfillment.Click(0, L::kNet, 1);
  EXPECT_TRUE(fulfillment.Checked(0, L::kNet, 1));
  EXPECT_EQ(Available(), "8.00  Available Hours.");
  EXPECT_EQ(List("availableHoursPane").Color(0, 0, 0), kPaletteWhite);
  EXPECT_EQ(fulfillment.Text(0, L::kHours, 3), "80.00");
  EXPECT_EQ(fulfillment.Text(0, L::kHours, 4), "20.00");
  EXPECT_EQ(fulfillment.Color(0, L::kActivity, 1), op::kNetColor);
  SaveScreenshot(frame_, "opportunity-more-time");

  escape.Type(0, L::kActivity, 0, "");
  // Only the 80 hours of Read still count, since the tapes are NET time: 168 - 80 = 88.
  EXPECT_EQ(Available(), "88.00  Available Hours.") << "a cleared activity gives its hours back";
  EXPECT_THAT(escape.Lines(), ElementsAre("<none>", "Total Hours:"));
}

TEST_F(MoreTime, PrintScreenPrintsTheFourListsUnderTheirTitles) {
  // The printed pages are read back as text by an external program. Without it the test is
  // skipped, not failed.
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CAssessment& assessment = Assessment("Mine");
  const char* names[] = {"Television", "Worry", "Commute", "Reading"};
  // Each zone gets one activity with different hours, 2, 3, 4 and 5, so "5.00" on the last page
  // can only come from Fulfillment.
  for (int zone = 0; zone < kZoneCount; ++zone) AddActivity(assessment, zone, names[zone], 2 + zone);
  RunCommand(command::kGoOpportunity);
  GoTo(group::kOpportunity, screen::kMoreTime, view_.date());
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  // Each list starts a page of its own. A wrong count must end the test here, because the pages
  // are indexed by zone below.
  ASSERT_EQ(pages.size(), 4u);
  const char* titles[] = {"WINDOWS OF OPPORTUNITY. - 5. ESCAPE", "WINDOWS OF OPPORTUNITY. - 5. MAD",
                          "WINDOWS OF OPPORTUNITY. - 5. FRUSTRATED", "WINDOWS OF OPPORTUNITY. - 5. FULFILLMENT"};
  for (int zone = 0; zone < kZoneCount; ++zone) {
    EXPECT_NE(pages[zone].find(titles[zone]), std::string::npos) << pages[zone];
    EXPECT_NE(pages[zone].find(names[zone]), std::string::npos) << pages[zone];
    EXPECT_NE(pages[zone].find("Total Hours:"), std::string::npos) << pages[zone];
  }
  EXPECT_NE(pages[3].find("Total Net Hours:"), std::string::npos) << pages[3];
  EXPECT_NE(pages[3].find("5.00"), std::string::npos) << pages[3];
}

TEST_F(MoreTime, TheCalculatorCalculatesTheChosenActivityAndOkKeepsTheLastFigures) {
  CAssessment& assessment = Assessment("Mine");
  AddActivity(assessment, kEscape, "Television", 10);
  // The activity without a name is left out of the box, so three entries remain and index 2 is
  // Reading.
  AddActivity(assessment, kEscape, "", 1);
  AddActivity(assessment, kFulfillment, "Walking", 3);
  AddActivity(assessment, kFulfillment, "Reading", 4);
  CMoreTimeCalculatorDlg dialog(&assessment);
  EXPECT_EQ(dialog.windowTitle(), "More Time Calculator");
  QComboBox& activity = *dialog.activityBox();
  ASSERT_EQ(activity.count(), 3);
  EXPECT_EQ(activity.itemText(2), "Reading");
  EXPECT_EQ(activity.currentText(), "") << "nothing chosen at first";

  // OK without figures runs the calculation. With both fields empty the hours are complained about
  // first; once they hold 5, the next OK asks for the activity.
  dialog.okButton()->click();
  EXPECT_EQ(ui_.messageTexts().back(), "Please enter a number between 0 and 168.") << "OK calculates first";
  dialog.hoursBox()->setText("5");
  dialog.okButton()->click();
  EXPECT_EQ(ui_.messageTexts().back(), "Please enter an Activity.");
  activity.setCurrentIndex(2);
  EXPECT_EQ(activity.currentText(), "Reading");
  // The first calculation that succeeds shows its figures and leaves the dialog open, so the user
  // can read them before a second OK.
  dialog.okButton()->click();
  EXPECT_EQ(ui_.messageTexts().back(),
            "This equals 260.00 waking hours per year, 21.67 waking hours per month, and 5.00 waking hours per week");
  EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the first OK only calculates";
  // The new hours are not calculated: figures already exist, so OK closes the dialog and hands
  // back those made from 5, not 7.
  dialog.hoursBox()->setText("7");
  // Taken before the click, so that the comparison shows that closing brought up no further
  // message.
  const std::size_t messages = ui_.messageTexts().size();
  dialog.okButton()->click();
  EXPECT_EQ(ui_.messageTexts().size(), messages) << "a second OK closes without a word";
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Ends the test when there are no figures, because the next lines dereference them.
  ASSERT_TRUE(dialog.calculated());
  EXPECT_EQ(dialog.calculated()->activity, "Reading");
  EXPECT_EQ(dialog.calculated()->hours, 5) << "the figures of the last Calculate";

  CMoreTimeCalculatorDlg again(&assessment);
  again.activityBox()->setEditText("Reading");
  again.hoursBox()->setText("5");
  again.calculateButton()->click();
  // The first Calculate succeeded, the second is refused. The refusal must also drop the earlier
  // figures, or OK would accept the dialog with hours that no longer match the field.
  again.hoursBox()->setText("-2");
  again.calculateButton()->click();
  EXPECT_EQ(ui_.messageTexts().back(), "Please enter a number between 0 and 168.");
  again.okButton()->click();
  EXPECT_EQ(again.result(), QDialog::Rejected) << "a failed Calculate leaves nothing to hand back";
  SaveScreenshot(again, "opportunity-more-time-calculator");

  CMoreTimeCalculatorDlg named(&assessment);
  // The box also takes an activity that is not in its list.
  named.activityBox()->setEditText("INVALID");
  named.hoursBox()->setText("1");
  named.calculateButton()->click();
  named.okButton()->click();
  EXPECT_EQ(named.result(), QDialog::Accepted) << "an activity of any name is calculated";
  EXPECT_EQ(named.calculated()->activity, "INVALID");
}

TEST_F(MoreTime, TheSummaryChartsTheHoursAndKeepsTheCalculatorsReports) {
  CAssessment& assessment = Assessment("Mine");
  AddActivity(assessment, kEscape, "Television", 1);
  AddActivity(assessment, kFulfillment, "Reading", 3);
  AddActivity(assessment, kFulfillment, "Tapes", 2);
  // Index 1 is Tapes, the second activity of the zone. It stays in the Fulfillment list but is
  // drawn in the NET bar.
  assessment.GetZoneItem(1, kFulfillment)->net = true;
  RunCommand(command::kGoOpportunity);
  Click(bar().StepButton(command::kOptimizationTab));
  ASSERT_EQ(view_.screen(), 1110);
  EXPECT_TRUE(Find<QWidget>("zoneSummaryScreen").isVisible());
  GridDriver fulfillment = Grid("zoneSummaryScreen", "fulfillmentSummaryList");
  // The first column numbers the activities. This list has neither an empty row nor totals, so two
  // activities make two lines.
  EXPECT_THAT(fulfillment.Lines(), ElementsAre("1", "2"));
  EXPECT_EQ(fulfillment.Text(0, op::ZoneSummaryList::kActivity, 1), "Tapes");
  EXPECT_EQ(fulfillment.Color(0, op::ZoneSummaryList::kActivity, 1), op::kNetColor);
  EXPECT_EQ(Grid("zoneSummaryScreen", "escapeSummaryList").Text(0, op::ZoneSummaryList::kHours, 0), "1.00");

  // The Escape bar: one line high, its foot four lines above the cell's.
  CZoneHoursChart& chart = *Find<CZoneSummaryScreen>("zoneSummaryScreen").chart();
  QImage picture(400, 500, QImage::Format_RGB32);
  // A new QImage has undefined pixels. It must be filled before drawing, and the check above the
  // bar relies on the white.
  picture.fill(Qt::white);
  {
    // The painter lives in a block of its own so that it has finished with the picture before the
    // pixels are read.
    QPainter painter(&picture);
    // The chart's own font is needed, as the bars are measured in lines and the line height below
    // is asked of the chart.
    painter.setFont(chart.font());
    chart.DrawItem(painter, QRectF(0, 0, 400, 500), 0, 0, 0, kPaletteWhite, false);
  }
  const int line = chart.GetLinesHeight(0, 0, 1);
  // A bar is an eighth of the width, here 50 pixels, and the first starts one such width from the
  // left.
  const int e = 400 / 8;
  const int base = 500 - 4 * line;
  const QColor escape = ToQColor(op::ColorOf(op::kEscapeBar));
  // One hour is one full line high, so Escape's bar runs from base up to base - line. The points
  // lie two pixels in from its edges, clear of the black lines around it.
  EXPECT_EQ(picture.pixelColor(e + 2, base - 2), escape) << "inside the bar";
  EXPECT_EQ(picture.pixelColor(e + 2, base - line + 2), escape) << "just under its top";
  EXPECT_EQ(picture.pixelColor(e + 2, base - line - 2), QColor(Qt::white)) << "above it";
  EXPECT_EQ(picture.pixelColor(e + 2, base - line), QColor(Qt::black)) << "the line across its top";
  // NET is the fifth bar. Bars stand a width and a quarter apart, in whole pixels 50 + 12 = 62, so
  // it starts at 50 + 4 * 62 = 298.
  const int net = e + 4 * (e + e / 4);
  EXPECT_EQ(picture.pixelColor(net + 2, base - 2), ToQColor(op::kNetColor)) << "two NET hours";
  // Two hours are a full step and a half one, 16 + 8 = 24 sixteenths of a line. This point lies
  // just under that top, so a bar of one hour would miss it.
  EXPECT_EQ(picture.pixelColor(net + 2, base - 24 * line / 16 + 2), ToQColor(op::kNetColor));
  SaveScreenshot(frame_, "opportunity-zone-summary-before");

  GridDriver reports = Grid("zoneSummaryScreen", "moreTimeReportList");
  // Must be set up before the menu entry is chosen: the dialog is modal, so Choose does not return
  // until this handler has closed it.
  WhenOpen<CMoreTimeCalculatorDlg>([](CMoreTimeCalculatorDlg& dialog) {
    EXPECT_EQ(dialog.activityBox()->count(), 3);
    // Entries follow the order of the zones: Television, Reading, Tapes. The NET activity is
    // offered like the others.
    dialog.activityBox()->setCurrentIndex(1);
    dialog.hoursBox()->setText("5");
    dialog.calculateButton()->click();
    // One OK is enough here, because Calculate has already produced the figures.
    dialog.okButton()->click();
  });
  // The list holds no report yet, so the menu opens on its empty row and has no entry for
  // deleting.
  reports.Choose(0, op::MoreTimeReportList::kActivity, 0, "More Time Calculator...");
  EXPECT_THAT(MenuLines(menus_.last().items), ElementsAre("More Time Calculator..."));
  EXPECT_EQ(ui_.messageTexts().back(),
            "This equals 260.00 waking hours per year, 21.67 waking hours per month, and 5.00 waking hours per week");
  // The accepted dialog must have added exactly one report to the assessment.
  ASSERT_EQ(assessment.GetReportCount(), 1);
  EXPECT_THAT(reports.Lines(), ElementsAre("Reading"));
  EXPECT_EQ(reports.Text(0, op::MoreTimeReportList::kWeek, 0), "5.00");
  EXPECT_EQ(reports.Text(0, op::MoreTimeReportList::kMonth, 0), "21.67");
  EXPECT_EQ(reports.Text(0, op::MoreTimeReportList::kYear, 0), "260.00");
  SaveScreenshot(frame_, "opportunity-zone-summary");

  // Leaving the dialog without OK must not add a report, even though one is already there.
  WhenOpen<CMoreTimeCalculatorDlg>([](CMoreTimeCalculatorDlg& dialog) { dialog.reject(); });
  reports.Choose(0, op::MoreTimeReportList::kWeek, 0, "More Time Calculator...");
  EXPECT_EQ(assessment.GetReportCount(), 1) << "Cancel adds nothing";
  // Now that row 0 holds a report, the menu also offers its deletion, here opened from another
  // column. Without reports the list goes back to its empty row.
  reports.Choose(0, op::MoreTimeReportList::kYear, 0, "Delete Report");
  EXPECT_THAT(MenuLines(menus_.last().items), ElementsAre("More Time Calculator...", "-", "Delete Report"));
  EXPECT_EQ(assessment.GetReportCount(), 0);
  EXPECT_THAT(reports.Lines(), ElementsAre("<none>"));
}

}  // namespace
}  // namespace velm::test
