// The Windows of Opportunity as a user drives them: Go > Windows of
// Opportunity, the assessment chooser and its dialogs, the tabs, NEXT and
// BACK, the desires, the zones, the Big Picture and the printed zones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "opportunity/assessment.h"
#include "opportunity/assessment_rows.h"
#include "opportunity/screens/big_picture_screen.h"
#include "opportunity/screens/opportunity_dialogs.h"
#include "platform/dates.h"
#include "tests/opportunity/screens/opportunity_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/pdf_text.h"
#include "tests/support/screenshot.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

using testing::ElementsAre;
namespace op = velm::opportunity;

// Takes one assessment through its life by way of the chooser: made, renamed and deleted, with a
// refusal or a cancel tried on the way. The expected menu texts keep the program's own spelling,
// so they have to match letter for letter.
TEST_F(WindowsOfOpportunity, TheChooserMakesNamesAndRefusesABlankOne) {
  RunCommand(command::kGoOpportunity);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{1100, 1101, view_.date()}));
  EXPECT_TRUE(Find<QWidget>("desireScreen").isVisible());
  EXPECT_EQ(chooser().text(), "<No Assesment>");
  EXPECT_THAT(ChooserLines(), ElementsAre("<No Assesments> (grey)", "-", "New Assesment...",
                                          "Modify Assesment... (grey)", "Delete Assesment (grey)"));
  EXPECT_EQ(Grid("desireScreen", "desireListPane").Sections(), 0) << "no assessment, nothing shown";
  EXPECT_EQ(Grid("desireScreen", "desireFactPane").Text(0, 0, 0).substr(0, 6), " FACT:");

  // Making and deleting four uses up ids 0 to 3 and leaves the list empty. The suggested name is
  // the next id plus one, so it reads #5 here; a name built from the count would read #1.
  for (int n = 0; n < 4; ++n) assessments().New(nullptr);
  for (int n = 0; n < 4; ++n) assessments().DeleteById(n);
  // The handler is set up before the menu choice, because the dialog opens and closes while Choose
  // is still running.
  WhenOpen<CAssessmentNameDlg>([this](CAssessmentNameDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Assessment");
    EXPECT_EQ(dialog.nameEdit()->text(), "My Assessment #5") << "the next id is 4";
    TypeOver(*dialog.nameEdit(), "   ");
    dialog.accept();
    // A refused accept leaves the dialog open, so the same handler can correct the name and accept
    // again.
    EXPECT_TRUE(dialog.isVisible()) << "a blank name is refused";
    EXPECT_THAT(ui_.messageTexts(), ElementsAre("You must enter a name for this Assessment."));
    // The blanks around the name are dropped: the stored name is compared with plain "Spring"
    // below.
    TypeOver(*dialog.nameEdit(), "  Spring  ");
    dialog.accept();
  });
  Choose("New Assesment...");
  ASSERT_EQ(assessments().GetCount(), 1);
  EXPECT_EQ(assessments().GetAt(0)->name, "Spring");
  EXPECT_EQ(chooser().text(), "Spring");
  // The new assessment becomes the shown one without being chosen; the content window's record
  // follows the chooser.
  EXPECT_EQ(content().record()->id(), assessments().GetAt(0)->id);
  EXPECT_EQ(Grid("desireScreen", "desireListPane").Items(0, op::DesireList::kName), 1) << "the empty row";

  // Each opening gets its own handler, so this one replaces nothing that is still waiting.
  WhenOpen<CAssessmentNameDlg>([](CAssessmentNameDlg& dialog) { dialog.reject(); });
  Choose("New Assesment...");
  EXPECT_EQ(assessments().GetCount(), 1) << "Cancel makes nothing";

  WhenOpen<CAssessmentNameDlg>([](CAssessmentNameDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Modify Assessment");
    EXPECT_EQ(dialog.nameEdit()->text(), "Spring");
    TypeOver(*dialog.nameEdit(), "Summer");
    dialog.accept();
  });
  Choose("Modify Assesment...");
  EXPECT_EQ(chooser().text(), "Summer");

  // The answer is queued first, since the question is asked while the menu choice runs. No comes
  // before Yes so that the same assessment shows both outcomes.
  ui_.AnswerNextMessage(Answer::No);
  Choose("Delete Assesment");
  EXPECT_EQ(assessments().GetCount(), 1);
  ui_.AnswerNextMessage(Answer::Yes);
  Choose("Delete Assesment");
  EXPECT_EQ(assessments().GetCount(), 0);
  EXPECT_EQ(chooser().text(), "<No Assesment>");
  // With the last assessment gone the content window still has a record, one whose id is -1.
  EXPECT_EQ(content().record()->id(), -1);
  EXPECT_EQ(ui_.messageTexts().back(), "Are You Sure You Want to Delete this Assessment?");
}

// Checks the chooser at its limit of ten names and just past it, then how long a choice lasts: it
// survives a change of screen within the group but not a visit to another group.
TEST_F(WindowsOfOpportunity, TheChooserListsTenAndForgetsTheChoiceOnLeaving) {
  AddAssessments(1, 10);
  RunCommand(command::kGoOpportunity);
  // The fourteenth line is a separator: 10 names + 1 separator + 3 commands.
  EXPECT_EQ(ChooserLines().size(), 14u) << "ten, no More, then New, Modify and Delete";
  AddAssessments(11, 12);
  // The screen change comes after the two additions, so the menu is read on a screen shown with
  // twelve assessments in the list.
  GoTo(group::kOpportunity, screen::kTimeAssessment, view_.date());
  std::vector<std::string> lines = ChooserLines();
  ASSERT_EQ(lines.size(), 16u);
  // "[x]" marks the chosen entry. Nothing has been chosen yet, so the first assessment is the
  // current one.
  EXPECT_EQ(lines[0], "Assessment 1 [x]");
  EXPECT_EQ(lines[11], "&More Assesments...");

  WhenOpen<CSelectAssessmentDlg>([](CSelectAssessmentDlg& dialog) {
    ASSERT_EQ(dialog.list()->count(), 12);
    // Rows count from 0, so row 10 is "Assessment 11", the first one that has no line of its own
    // in the menu.
    dialog.list()->setCurrentRow(10);
    dialog.accept();
  });
  Choose("&More Assesments...");
  EXPECT_EQ(chooser().text(), "Assessment 11");
  lines = ChooserLines();
  EXPECT_EQ(lines[0], "Assessment 1");
  // The choice lies beyond the ten listed names, so the mark moves from the first line to the More
  // entry.
  EXPECT_EQ(lines[11], "&More Assesments... [x]");

  Choose("Assessment 3");
  GoTo(group::kOpportunity, screen::kFrustratedZone, view_.date());
  EXPECT_EQ(chooser().text(), "Assessment 3") << "the choice holds within the group";
  // Another group is shown in between; going straight to the opportunity screens again would not
  // test leaving them.
  RunCommand(command::kGoDrivingForce);
  RunCommand(command::kGoOpportunity);
  EXPECT_EQ(chooser().text(), "Assessment 1") << "coming back shows the first";
  // The name is written straight into the record, so the chooser is handed the change itself. An
  // empty name reads the same as having no assessment.
  assessments().GetAt(0)->name.clear();
  chooser().ShowRecord(assessments().GetAt(0), RecordChange::Modified);
  EXPECT_EQ(chooser().text(), "<No Assesment>") << "an unnamed assessment";
}

// Visits nine screens and checks for each the pressed tab, the banner picture and where NEXT and
// BACK lead. Afterwards it tries the Assessment tab, which covers five of those screens.
TEST_F(WindowsOfOpportunity, TabsNextAndBackStepThroughTheScreens) {
  RunCommand(command::kGoOpportunity);
  struct Case {
    int screen;
    int pressedTab;  // 0: none
    // A button that is absent leads nowhere, so the matching afterNext or afterBack names the
    // screen itself.
    bool nextAbsent;
    bool backAbsent;
    int afterNext;
    int afterBack;
  };
  using namespace screen;
  // NEXT and BACK link just the five screens under the Assessment tab, from kTimeAssessment to
  // kFulfillmentZone. The first has no BACK and the last no NEXT; the other four screens stand
  // alone and have neither.
  const Case cases[] = {
      {kDesire, command::kDesireTab, true, true, kDesire, kDesire},
      {kTimeAssessment, command::kAssessmentTab, false, true, kEscapeZone, kTimeAssessment},
      {kEscapeZone, command::kAssessmentTab, false, false, kMadZone, kTimeAssessment},
      {kMadZone, command::kAssessmentTab, false, false, kFrustratedZone, kEscapeZone},
      {kFrustratedZone, command::kAssessmentTab, false, false, kFulfillmentZone, kMadZone},
      {kFulfillmentZone, command::kAssessmentTab, true, false, kFulfillmentZone, kFrustratedZone},
      {kBigPicture, command::kBigPictureTab, true, true, kBigPicture, kBigPicture},
      {kMoreTime, command::kMoreTimeTab, true, true, kMoreTime, kMoreTime},
      {kZoneSummary, command::kOptimizationTab, true, true, kZoneSummary, kZoneSummary},
  };
  for (const Case& c : cases) {
    GoTo(group::kOpportunity, c.screen, view_.date());
    for (const int tab : {command::kDesireTab, command::kAssessmentTab, command::kBigPictureTab, command::kMoreTimeTab,
                          command::kOptimizationTab}) {
      // Exactly one tab may be highlighted, so the tabs that should not be pressed are checked as
      // well.
      EXPECT_EQ(bar().StepButton(tab)->highlight(), tab == c.pressedTab) << c.screen << " tab " << tab;
    }
    // On NEXT and BACK the highlight means something else than on the tabs: it is set when the
    // button is absent.
    EXPECT_EQ(banner().nextButton()->highlight(), c.nextAbsent) << c.screen;
    EXPECT_EQ(banner().backButton()->highlight(), c.backAbsent) << c.screen;
    EXPECT_TRUE(banner().PictureFor(c.screen)->isVisible()) << c.screen;
    Click(banner().nextButton());
    // A NEXT that moves on also sets the date to today, while one that stays put keeps the date
    // already shown.
    const Time dateAfterNext = c.afterNext == c.screen ? view_.date() : GetToday();
    EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kOpportunity, c.afterNext, dateAfterNext})) << c.screen;
    // NEXT may have moved away, so the screen is shown again before BACK is tried. From kMadZone,
    // NEXT leads to kFrustratedZone, and BACK from there would give kMadZone instead of the
    // expected kEscapeZone.
    GoTo(group::kOpportunity, c.screen, view_.date());
    Click(banner().backButton());
    EXPECT_EQ(view_.screen(), c.afterBack) << c.screen;
  }
  GoTo(group::kOpportunity, screen::kTimeAssessment, view_.date());
  Click(bar().StepButton(command::kAssessmentTab));
  EXPECT_EQ(view_.screen(), screen::kTimeAssessment) << "the Assessment tab on its own screen does nothing";
  // The same tab is highlighted on a zone screen, yet here a click on it does move.
  GoTo(group::kOpportunity, screen::kMadZone, view_.date());
  Click(bar().StepButton(command::kAssessmentTab));
  EXPECT_EQ(view_.screen(), screen::kTimeAssessment) << "from a zone it leads back to the explanation";
  Click(bar().StepButton(command::kBigPictureTab));
  EXPECT_TRUE(Find<QWidget>("bigPictureScreen").isVisible());
  EXPECT_FALSE(Find<QWidget>("timeAssessmentScreen").isVisible());
}

// Follows the desires through three linked panes: names typed in the list appear in the choice
// pane, and the checked ones get a row for hours. Two limits are tried, three checked desires and
// 168 hours in total.
TEST_F(WindowsOfOpportunity, DesiresAreTypedCheckedAndGivenHours) {
  assessments().New(nullptr)->name = "Mine";
  RunCommand(command::kGoOpportunity);
  GridDriver list = Grid("desireScreen", "desireListPane");
  GridDriver choice = Grid("desireScreen", "desireChoicePane");
  GridDriver hours = Grid("desireScreen", "desireHoursPane");
  for (const char* name : {"Paint", "Sail", "Read", "Run"}) {
    // The last row is the empty one for a new desire, and a further one appears once it is filled.
    // The index is therefore read anew for each name: 0, 1, 2 and 3.
    list.Type(0, op::DesireList::kName, list.Items(0, op::DesireList::kName) - 1, name);
  }
  EXPECT_THAT(choice.Lines(), ElementsAre("<none>", "<none>", "<none>", "<none>"));
  EXPECT_EQ(choice.Text(0, op::DesireChoice::kName, 3), "Run");
  EXPECT_EQ(hours.Items(0, op::DesireHours::kHours), 0);
  // Checks four in turn; the first three are taken and the fourth brings the message and stays
  // unchecked.
  for (int i = 0; i < 4; ++i) choice.Click(0, op::DesireChoice::kCheck, i);
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("The maximum number of checked items may not exceed 3."));
  EXPECT_FALSE(choice.Checked(0, op::DesireChoice::kCheck, 3));
  // Three checked desires and the total row below them.
  EXPECT_EQ(hours.Items(0, op::DesireHours::kHours), 4);
  hours.Type(0, op::DesireHours::kHours, 0, "100");
  hours.Type(0, op::DesireHours::kHours, 1, "60");
  // The old 100 in this row does not count against the new number: 109 + 60 = 169 is refused,
  // while 108 + 60 = 168 just fits.
  hours.Type(0, op::DesireHours::kHours, 0, "109");
  EXPECT_EQ(ui_.messageTexts().back(), "Total Hours will exceed 168. Please enter a smaller number.");
  hours.Type(0, op::DesireHours::kHours, 0, "108");
  EXPECT_EQ(hours.Text(0, op::DesireHours::kHours, 3), "168.00");
  EXPECT_EQ(hours.Text(0, op::DesireHours::kName, 3), "Total Hours per Week:");
  // Clearing "Paint" takes its row out of the hours pane. "Sail" with 60 and "Read" without hours
  // remain, so the total moves up from row 3 to row 2 and loses the 108.
  list.Type(0, op::DesireList::kName, 0, "");
  EXPECT_EQ(hours.Text(0, op::DesireHours::kHours, 2), "60.00") << "a cleared desire leaves the total";
  EXPECT_EQ(Find<QLabel>("desireStepText").text(),
            "4. Now, let's go find the time. Go to the next step, 'The Time Assessment'");
  SaveScreenshot(frame_, "opportunity-desire");
}

// Fills one activity in each of the four zones, checking what the cells refuse, then looks for the
// entries on the Big Picture.
TEST_F(WindowsOfOpportunity, ActivitiesAreTypedIntoEachZoneAndMarkedOnTheBigPicture) {
  assessments().New(nullptr)->name = "Mine";
  RunCommand(command::kGoOpportunity);
  struct Case {
    int screen;
    const char* name;
    const char* title;
    const char* enjoyment;
    // A number whose sign does not suit the zone's enjoyment.
    const char* refusedEnjoyment;
    const char* value;
  };
  // The signs tell the zones apart. Enjoyment is positive in the Escape and Fulfillment zones and
  // negative in the other two; value is negative in the Escape and Mad zones and positive in the
  // other two.
  const Case cases[] = {
      {screen::kEscapeZone, "escapeZoneScreen", "The Escape Zone", "7", "-3", "-3"},
      {screen::kMadZone, "madZoneScreen", "The Mad Zone", "-10", "3", "-5"},
      {screen::kFrustratedZone, "frustratedZoneScreen", "The Frustrated Zone", "-4", "4", "6"},
      {screen::kFulfillmentZone, "fulfillmentZoneScreen", "The Fulfillment Zone", "9", "-1", "8"},
  };
  using Z = op::ZoneActivities;
  for (const Case& c : cases) {
    GoTo(group::kOpportunity, c.screen, view_.date());
    GridDriver text = Grid(c.name, "zoneTextPane");
    // A result of 0 from rfind with start 0 means that the text begins with the title.
    EXPECT_EQ(text.Text(0, 0, 0).rfind(c.title, 0), 0u) << c.name;
    GridDriver grid = Grid(c.name, "zoneActivityPane");
    // The row is still empty, and hours are refused until it has an activity. The same cell takes
    // a number once the name is typed.
    grid.Type(0, Z::kHours, 0, "4");
    EXPECT_EQ(ui_.messageTexts().back(), "Please enter an Activity first.") << c.name;
    grid.Type(0, Z::kActivity, 0, std::string("Activity of ") + c.title);
    grid.Type(0, Z::kHours, 0, "12.5");
    grid.Type(0, Z::kEnjoyment, 0, c.refusedEnjoyment);
    // Just the opening words are compared, which leaves out the bounds that follow them.
    EXPECT_EQ(ui_.messageTexts().back().rfind("Please enter a number between", 0), 0u) << c.name;
    grid.Type(0, Z::kEnjoyment, 0, c.enjoyment);
    grid.Type(0, Z::kValue, 0, c.value);
    grid.Type(0, Z::kBeliefs, 0, "Because");
    EXPECT_EQ(grid.Text(0, Z::kHours, 0), "12.50") << c.name;
    EXPECT_EQ(grid.Text(0, Z::kEnjoyment, 0), c.enjoyment) << c.name;
    EXPECT_EQ(grid.Text(0, Z::kValue, 0), c.value) << c.name;
    // The filled row and a new empty one below it.
    EXPECT_EQ(grid.Items(0, Z::kActivity), 2) << c.name;
  }
  SaveScreenshot(frame_, "opportunity-zone");
  bar().StepButton(command::kBigPictureTab)->click();
  QApplication::processEvents();
  EXPECT_EQ(Grid("bigPictureScreen", "madPictureList").Text(0, op::ZonePictureList::kActivity, 0),
            "Activity of The Mad Zone");
  EXPECT_EQ(Grid("bigPictureScreen", "escapePictureList").Text(0, op::ZonePictureList::kNumber, 0), "1");
  // The Big Picture shows the activities but does not let them be edited there.
  EXPECT_FALSE(Grid("bigPictureScreen", "fulfillmentPictureList").Enabled(0, op::ZonePictureList::kActivity, 0));
  const QImage shot = frame_.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  SaveScreenshot(frame_, "opportunity-big-picture");
}

// The bounds of the white pixels in a part of an image (empty when none).
QRect WhiteBounds(const QImage& image, const QRect& part) {
  // Starts as a null rectangle. Uniting it with the first white pixel gives just that pixel, so
  // the corner at 0, 0 is not drawn in by mistake.
  QRect bounds;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // The limit of 230 rather than 255 lets slightly shaded edges of the letters count as white.
      if (pixel.red() >= 230 && pixel.green() >= 230 && pixel.blue() >= 230) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Reads the chart's pixels to check that each of the four axis labels is drawn once and in its
// place. Each label is sought in its own band of the cell, so that one cannot be taken for
// another.
TEST_F(WindowsOfOpportunity, TheBigPictureNamesEachAxisEndOnceWhereItMeetsTheEdge) {
  assessments().New(nullptr)->name = "Mine";
  frame_.resize(1024, 768);
  RunCommand(command::kGoOpportunity);
  GoTo(group::kOpportunity, screen::kBigPicture, view_.date());
  CModelPane& chart = Pane("bigPictureScreen", "quadrantChart");
  CCellGrid& grid = *chart.GetGrid();
  // Limited to the part in view, because only that is in the grabbed image, and drawn in by one
  // pixel to keep the cell's border out of the bands.
  const QRect cell = grid.ShownRect(0, 0, 0).intersected(grid.viewport()->rect()).adjusted(1, 1, -1, -1);
  const QImage image = grid.viewport()->grab().toImage();
  const int line = chart.GetLinesHeight(0, 0, 1);
  const QFontMetrics metrics(grid.cellFont());
  const int centre = cell.left() + cell.width() / 2;
  const struct {
    const char* name;
    // Apart from the top one, the bands are taller than one line of text, so a second copy drawn
    // above or below would be caught by the height check. The side bands stop short of the centre
    // line: in a cell 400 wide starting at 0 the centre is 200, the left band covers 0 to 198 and
    // the right one 201 to 399.
    QRect band;
    int expectedLeft;  // -1: centred on the vertical centre line
    int expectedRight;
  } ends[] = {
      {"Priceless!!", QRect(cell.left(), cell.top(), cell.width(), line), -1, -1},
      {"Destructive!!", QRect(cell.left(), cell.bottom() - 3 * line, cell.width(), 3 * line), -1, -1},
      {"Hatred!!", QRect(cell.left(), cell.center().y() - 2 * line, cell.width() / 2 - 1, 4 * line), cell.left(), -1},
      {"Ecstasy!!", QRect(centre + 1, cell.center().y() - 2 * line, cell.width() / 2 - 1, 4 * line), -1,
       cell.right()},
  };
  for (const auto& end : ends) {
    const QRect drawn = WhiteBounds(image, end.band);
    ASSERT_FALSE(drawn.isEmpty()) << end.name << " is not drawn";
    const int advance = metrics.horizontalAdvance(QString::fromLatin1(end.name));
    // One copy is no wider than the advance of its text; a second one beside it would stretch the
    // bounds past that.
    EXPECT_LE(drawn.width(), advance) << end.name << " is drawn once";
    EXPECT_LE(drawn.height(), line) << end.name << " is drawn once";
    // The band itself begins at the cell's edge, so the difference cannot be negative and an upper
    // limit is enough.
    if (end.expectedLeft >= 0) EXPECT_LE(drawn.left() - end.expectedLeft, 3) << end.name;
    if (end.expectedRight >= 0) EXPECT_LE(end.expectedRight - drawn.right(), 3) << end.name;
    // The thin "!!" on a light quadrant may not read as white: the first letter places it.
    if (end.expectedLeft < 0 && end.expectedRight < 0) EXPECT_NEAR(drawn.left(), centre - advance / 2, 3) << end.name;
  }
  SaveScreenshot(frame_, "opportunity-big-picture-axis-ends");
}

// The rows of a picture that hold a dark (text) pixel, top and bottom; an
// empty range when none does.
std::pair<int, int> DarkRows(const QImage& image) {
  // Both start outside the image, so a picture 200 high without dark pixels gives 200 and -1, and
  // top > bottom tells the caller that there is no text.
  int top = image.height();
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        // One dark pixel settles the row.
        break;
      }
    }
  }
  return {top, bottom};
}

// Shows four panes of long text in a window of fixed size and judges from the grabbed pixels
// whether the text starts at its first line and stops before the lower edge.
TEST_F(WindowsOfOpportunity, LongTextsReadFromTheirTopAndEndOnAWholeLine) {
  assessments().New(nullptr)->name = "Mine";
  frame_.resize(1024, 768);
  RunCommand(command::kGoOpportunity);
  const struct {
    int screen;
    const char* screenName;
    const char* pane;
  } texts[] = {{screen::kDesire, "desireScreen", "desireFactPane"},
               {screen::kTimeAssessment, "timeAssessmentScreen", "timeAssessmentPane"},
               {screen::kEscapeZone, "escapeZoneScreen", "zoneTextPane"},
               {screen::kMoreTime, "moreTimeScreen", "moreTimeIntroPane"}};
  for (const auto& text : texts) {
    GoTo(group::kOpportunity, text.screen, view_.date());
    CModelPane& pane = Pane(text.screenName, text.pane);
    const int line = pane.GetLinesHeight(0, 0, 1);
    // The viewport alone is grabbed, so the frame and scroll bars around it add no dark pixels.
    const QImage shown = pane.GetGrid()->viewport()->grab().toImage();
    const auto [top, bottom] = DarkRows(shown);
    // Checked first, because the empty range has a bottom of -1 and would pass the test of the
    // lower edge.
    ASSERT_LE(top, bottom) << text.pane << " shows no text";
    // Text scrolled down or set lower would have its first dark row a line height or more from the
    // top.
    EXPECT_LT(top, line) << text.pane << " opens at its first line";
    // The last rows must be free of text: with a height of 200, the lowest dark row may be 196. A
    // line cut off by the edge would leave dark pixels right down to it.
    EXPECT_LT(bottom, shown.height() - 3) << text.pane << " ends on a line cut through its letters";
    SaveScreenshot(frame_, std::string("opportunity-long-text-") + text.pane);
  }
}

// Resizes the window in steps of one pixel and checks that the chart in the middle overlaps none
// of the other assessment panes on its screen.
TEST_F(WindowsOfOpportunity, TheChartsStandBetweenTheirListsAtEveryWidth) {
  assessments().New(nullptr)->name = "Mine";
  RunCommand(command::kGoOpportunity);
  const struct {
    int screen;
    const char* screenName;
    const char* chart;
  } charts[] = {{screen::kBigPicture, "bigPictureScreen", "quadrantChart"},
                {screen::kZoneSummary, "zoneSummaryScreen", "zoneHoursChart"}};
  for (const auto& chart : charts) {
    GoTo(group::kOpportunity, chart.screen, view_.date());
    // 1024 is a multiple of 4, so the widths 1024 to 1027 leave the remainders 0 to 3, where
    // rounding could push a pane over its neighbour.
    for (int width = 1024; width < 1028; ++width) {  // every remainder of a quarter
      frame_.resize(width, 768);
      // The layout has to be brought up to date before the positions are read.
      QApplication::processEvents();
      const QRect drawn = Pane(chart.screenName, chart.chart).geometry();
      for (const CAssessmentPane* list : Find<QWidget>(chart.screenName).findChildren<CAssessmentPane*>()) {
        // The search can return the chart too, which would of course intersect itself.
        if (list->objectName() == chart.chart) continue;
        EXPECT_FALSE(list->geometry().intersects(drawn))
            << chart.chart << " at " << width << " covers " << list->objectName().toStdString();
      }
    }
  }
}

// Prints each zone screen to a PDF and reads its text back. The test is skipped where the tool for
// reading it is not installed.
TEST_F(WindowsOfOpportunity, PrintScreenPrintsAZoneUnderItsTitle) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CAssessment& assessment = *assessments().New(nullptr);
  assessment.name = "Mine";
  // Each zone gets a different activity, so a page that printed another zone's list would be
  // noticed.
  for (int zone = 0; zone < kZoneCount; ++zone) assessment.NewZoneItem(zone)->activity = "Thing " + std::to_string(zone);
  RunCommand(command::kGoOpportunity);
  const char* titles[] = {"WINDOWS OF OPPORTUNITY. - 2B. ESCAPE", "WINDOWS OF OPPORTUNITY. - 2C. MAD",
                          "WINDOWS OF OPPORTUNITY. - 2D. FRUSTRATED", "WINDOWS OF OPPORTUNITY. - 2E. FULFILLMENT"};
  for (int zone = 0; zone < kZoneCount; ++zone) {
    // Relies on the zone screens being numbered one after another in the order of the zones, which
    // is also the order of the titles.
    GoTo(group::kOpportunity, screen::kEscapeZone + zone, view_.date());
    const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
    ASSERT_EQ(pages.size(), 1u) << zone;
    EXPECT_NE(pages[0].find(titles[zone]), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Thing " + std::to_string(zone)), std::string::npos) << pages[0];
  }
}

// Replaces the plan twice while a zone screen has been in use, once by a new plan and once by
// opening the first again. The panes must let go of the old assessment each time and show the
// stored one when visited later.
TEST_F(WindowsOfOpportunity, ANewPlanLeavesNoScreenWithTheOldAssessment) {
  ui_.AnswerNextFileDialog(folder_.Path("plan.kvx"));
  // The file dialog is answered in advance, as FileNew asks for the path before it returns.
  ASSERT_TRUE(doc_.FileNew());
  assessments().New(nullptr)->name = "Old";
  RunCommand(command::kGoOpportunity);
  GoTo(group::kOpportunity, screen::kMadZone, view_.date());
  Grid("madZoneScreen", "zoneActivityPane").Type(0, op::ZoneActivities::kActivity, 0, "Worry");
  // The pane has just been worked in when the plan changes under it.
  Grid("madZoneScreen", "zoneActivityPane").Click(0, op::ZoneActivities::kBeliefs, 0);
  ui_.AnswerNextFileDialog(folder_.Path("other.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  EXPECT_EQ(content().record()->id(), -1);
  // The pane holds a pointer to its assessment, so it has to be cleared when the plan that held
  // the assessment is replaced.
  EXPECT_EQ(AssessmentPane("madZoneScreen", "zoneActivityPane").record(), nullptr);
  // The zone screen is shown again first, so that the plan is opened from there and not from the
  // home screen.
  RunCommand(command::kGoOpportunity);
  GoTo(group::kOpportunity, screen::kMadZone, view_.date());
  // Opening a plan shows the home screen once the plan is read.
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  EXPECT_EQ(AssessmentPane("madZoneScreen", "zoneActivityPane").record(), nullptr);
  GoTo(group::kHome, 0, view_.date());
  RunCommand(command::kGoOpportunity);
  GoTo(group::kOpportunity, screen::kMadZone, view_.date());
  EXPECT_EQ(chooser().text(), "Old");
  // The test makes no save of its own, so finding the text shows that the typed activity had
  // reached the plan's file.
  EXPECT_EQ(Grid("madZoneScreen", "zoneActivityPane").Text(0, op::ZoneActivities::kActivity, 0), "Worry");
}

}  // namespace
}  // namespace velm::test
