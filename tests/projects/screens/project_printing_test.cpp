// The project module window's print kinds over screens whose panes print a
// known number of pages: which sections each kind prints and how every page
// is marked, headed and footed, the timeline pages' week columns, and what
// the module hands its screens.
#include <gtest/gtest.h>

#include <map>

#include "framework/column_header_bar.h"
#include "projects/project_print_table.h"
#include "projects/screens/project_screen.h"
#include "shell/screen_table.h"
#include "tests/framework/pane_pdf.h"
#include "tests/projects/screens/project_screen_test.h"

namespace velm::test {
namespace {

// Pages each section code's pane prints (1 unless set) and what the screens heard.
std::map<int, int>& PagesOf() {
  // This static outlives each test, so counts set by one test would leak into the next if the
  // fixture's constructor did not clear them.
  static std::map<int, int> pages;
  return pages;
}
std::vector<int>& ProjectLog() {
  static std::vector<int> log;
  return log;
}
// Kept apart from ProjectLog so that handing over a project and reading it again can be checked
// separately.
std::vector<int>& RefreshLog() {
  static std::vector<int> log;
  return log;
}

// A pane of a known number of pages; each page names its section and number.
class CountedPane : public CPlannerPane {
 public:
  CountedPane(int code, QWidget* parent) : CPlannerPane(parent), code_(code) {
    Create(QRect(0, 0, 300, 100), parent);
  }
  int code() const { return code_; }
  // The count() check comes first because operator[] on a missing code would insert a zero, and
  // the pane would then report no pages instead of one.
  int PreparePrinting(CPrintContext*) override { return PagesOf().count(code_) ? PagesOf()[code_] : 1; }
  void DrawTo(CPrintContext*) override {}
  void PrintPage(CPrintContext* ctx) override {
    WinRect page;
    ctx->GetPageRect(&page);
    QString text = QStringLiteral("section %1 page %2").arg(code_).arg(ctx->GetPageInSection());
    // Heights fall towards the bottom of the page, so the bar lies between 1500 and 1800 units
    // below its top. The tests look for this text in capitals, as in "SECTION 555 PAGE 9".
    ctx->DrawHeadingBar(text, WinRect{page.left, page.top - 1500, page.right, page.top - 1800});
  }
  // Read back from the live header bar, so a test sees what was last set there; a blanked column
  // still counts and gives an empty string.
  QStringList ColumnTitles() const {
    QStringList titles;
    for (int c = 0; c < GetHeaderBar()->GetColumnCount(); ++c) {
      QString title;
      GetHeaderBar()->GetColumnTitle(c, &title);
      titles << title;
    }
    return titles;
  }

 private:
  int code_;
};

// The sections each screen supplies. The days screen lists no timeline, yet the days kind is
// expected to start with page 65, so one kind can draw on the panes of more than one screen.
std::vector<int> CodesOf(int screen) {
  using namespace project_print;
  switch (screen) {
    case screen::kProjectMustOutcome: return {kMustOutcomeHeader, kMustOutcomeGrid};
    case screen::kProjectCapture: return {kCaptureList};
    case screen::kProjectCreate: return {kCreateGrid};
    case screen::kProjectCommitWeeks: {
      std::vector<int> codes{kTimeline};
      codes.insert(codes.end(), kFourWeekPages.begin(), kFourWeekPages.end());
      return codes;
    }
    case screen::kProjectCommitDays: return {kWeekByDayPages.begin(), kWeekByDayPages.end()};
    default: return {kGamePlanHeader, kGamePlanGrid};
  }
}

// A project screen as a later one plugs in: panes giving sections by code.
template <int Screen>
class PrintingScreen : public QWidget, public ScreenView, public ProjectScreen {
 public:
  PrintingScreen(ScreenContext&, QWidget* parent) : QWidget(parent) {
    // The panes are children of this widget, so Qt deletes them and panes_ merely borrows them.
    // The parent link is also what lets PaneOf find them from the module window.
    for (const int code : CodesOf(Screen)) panes_.push_back(new CountedPane(code, this));
  }
  void SetView(int, int, Time) override {}
  // Logs the screen rather than the project id, so the log shows who was told and in what order.
  void SetCurrentProject(int) override { ProjectLog().push_back(Screen); }
  void RefreshProject() override { RefreshLog().push_back(Screen); }
  std::vector<PrintSection> PrintedSections() override {
    std::vector<PrintSection> sections;
    for (CountedPane* pane : panes_) sections.push_back({pane->code(), {pane}, {}});
    return sections;
  }

 private:
  std::vector<CountedPane*> panes_;
};

// Swaps just the factory in the group's own entries, so their order stays the one the program
// uses. Screen is a template argument, so each factory's address already fixes the screen it
// makes.
std::vector<ScreenEntry> PrintingScreens() {
  std::vector<ScreenEntry> screens = ScreensOf(group::kProject);
  for (ScreenEntry& entry : screens) {
    switch (entry.screen) {
      case screen::kProjectMustOutcome: entry.make = &MakeScreen<PrintingScreen<screen::kProjectMustOutcome>>; break;
      case screen::kProjectCapture: entry.make = &MakeScreen<PrintingScreen<screen::kProjectCapture>>; break;
      case screen::kProjectCreate: entry.make = &MakeScreen<PrintingScreen<screen::kProjectCreate>>; break;
      case screen::kProjectCommitWeeks: entry.make = &MakeScreen<PrintingScreen<screen::kProjectCommitWeeks>>; break;
      case screen::kProjectCommitDays: entry.make = &MakeScreen<PrintingScreen<screen::kProjectCommitDays>>; break;
      case screen::kProjectGamePlan: entry.make = &MakeScreen<PrintingScreen<screen::kProjectGamePlan>>; break;
      default: break;
    }
  }
  return screens;
}

class ProjectPrinting : public ProjectScreenTest {
 protected:
  // Member initializers run before this body, so anything logged while module_ was being built is
  // dropped too.
  ProjectPrinting() {
    PagesOf().clear();
    ProjectLog().clear();
    RefreshLog().clear();
  }

  // The section code of each page of a kind.
  std::vector<int> Markers(int kind) {
    // One context serves the count and the pages. Pages number from 1, and a null printer will do
    // because nothing is drawn; a kind without sections counts zero pages and gives an empty list.
    CPrintContext ctx;
    ctx.SetPrintKind(kind);
    const int pages = module_.GetPageCount(ctx);
    std::vector<int> markers;
    for (int page = 1; page <= pages; ++page) {
      ctx.SetPrinter(nullptr, page);
      markers.push_back(ctx.GetPageMarker());
    }
    return markers;
  }
  // The first list is taken by value, so the caller's stays intact; the kinds table uses
  // mustOutcome and weeks again after joining them.
  static std::vector<int> Join(std::vector<int> first, const std::vector<int>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  }
  CountedPane& PaneOf(int code) {
    for (CountedPane* pane : module_.findChildren<CountedPane*>()) {
      if (pane->code() == code) return *pane;
    }
    throw std::runtime_error("no pane");
  }
  // Each call writes to the same path, so the texts are read out before a later call replaces the
  // file.
  std::vector<std::string> PrintPdf(int kind, int decoration = CPrintContext::kDrawPageHeader |
                                                                CPrintContext::kDrawPageFooter) {
    CPrintContext ctx;
    ctx.SetPrintKind(kind);
    ctx.SetDecoration(decoration);
    const std::string path = folder_.Path("project.pdf");
    PrintPagesToPdf(module_, ctx, QString::fromStdString(path));
    KeepForLooking(path, kind);
    return PdfPageTexts(path);
  }

  // Built over the base fixture's view_, which already exists by now. Tests here must use module_,
  // since the inherited module() returns the main window's own.
  CProjectModuleWnd module_{view_, PrintingScreens(), nullptr};
};

TEST_F(ProjectPrinting, EachKindCountsAndMarksItsSectionsPages) {
  // Codes not listed print one page. Five weeks fill 111 (weeks 1 to 4) and start 222 (week 5), so
  // the weeks kind has 1 + 2 + 1 = 4 pages. The whole section has 5 + 2 + 4 = 11, without the day
  // pages or the game plan.
  PagesOf() = {{64, 2}, {11, 3}, {111, 2}, {63, 2}};
  AddProject("Five weeks", 5);
  const std::vector<int> mustOutcome{64, 64, 11, 11, 11};
  const std::vector<int> weeks{65, 111, 111, 222};
  const struct {
    int kind;
    std::vector<int> markers;
  } cases[] = {
      {print_kind::kProjectSection, Join(Join(mustOutcome, {12, 13}), weeks)},
      {print_kind::kProjectMustOutcome, mustOutcome},
      {print_kind::kProjectCapture, {12}},
      {print_kind::kProjectCreate, {13}},
      {print_kind::kProjectCommitWeeks, weeks},
      {print_kind::kProjectCommitDays, {65, 1110, 2220, 3330, 4440, 5550}},
      {print_kind::kProjectGamePlan, {62, 63, 63}},
      {print_kind::kNone, {}},
      {print_kind::kZuviProfessional, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Markers(c.kind), c.markers) << "kind " << c.kind;

  projects().SetCurrentProject(-1, nullptr);
  EXPECT_EQ(Markers(print_kind::kProjectCommitWeeks), std::vector<int>{65}) << "no project: the timeline alone";
  EXPECT_EQ(Markers(print_kind::kProjectCommitDays), std::vector<int>{65});

  // The new project also becomes the current one, on which both expectations below rest. Forty
  // weeks would need ten four-week pages, but the kind stops at seven: 1 + 2 + 6 = 9 markers, as
  // 111 still has two pages.
  AddProject("Forty weeks", 40);
  EXPECT_EQ(Markers(print_kind::kProjectCommitWeeks), (std::vector<int>{65, 111, 111, 222, 333, 444, 555, 666, 777})) << "weeks 1 to 28";
  // One timeline page and twenty week pages make 21.
  EXPECT_EQ(Markers(print_kind::kProjectCommitDays).size(), 21u) << "weeks 1 to 20";
}

// A whole section past page 98: every page keeps its section, its title,
// the project's shortened name and the footer.
TEST_F(ProjectPrinting, ALongSectionHeadsAndFootsEveryPage) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  // Thirty weeks exceed the 28 that fit, so all seven four-week sections print. With the timeline
  // they give 80 pages, and the four sections set next give 40, hence 120.
  for (const int code : project_print::SectionsOf(print_kind::kProjectCommitWeeks)) PagesOf()[code] = 10;
  for (const int code : {64, 11, 12, 13}) PagesOf()[code] = 10;
  AddProject("Remodel the whole house", 30);
  const std::vector<std::string> pages = PrintPdf(print_kind::kProjectSection);
  ASSERT_EQ(pages.size(), 120u);
  const std::string footer = PageFooterCredit().toStdString();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Indexes 0 to 29 are sections 64, 11 and 12, and 30 to 39 are section 13; the timeline and
    // its week pages follow.
    const std::string title = i < 30 ? "VELM PROJECT PLAN" : i < 40 ? "MASTER PLAN" : "PROJECT TIMELINE";
    EXPECT_NE(pages[i].find(title), std::string::npos) << "page " << i + 1;
    // The name is cut after 15 characters, then gets three dots.
    EXPECT_NE(pages[i].find("REMODEL THE WHO..."), std::string::npos) << "page " << i + 1;
    EXPECT_NE(pages[i].find(footer.substr(0, 40)), std::string::npos) << "page " << i + 1;
  }
  // Index 98 is page 99. It lies 98 - 40 = 58 pages into the timeline part, past five sections of
  // ten (65, 111, 222, 333, 444), so it is the ninth page of 555.
  EXPECT_NE(pages[98].find("SECTION 555 PAGE 9"), std::string::npos);
  EXPECT_NE(pages[119].find("SECTION 777 PAGE 10"), std::string::npos);
}

TEST_F(ProjectPrinting, TimelinePagesTakeTheirWeekColumnsBeforeTheyPrint) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  AddProject("Deck", 5);
  // The returned texts are ignored: printing is what sets the titles read below.
  PrintPdf(print_kind::kProjectCommitWeeks);
  // The first column is the week holding the fixture's today, June 15, 1999. Week 5 falls to 222,
  // whose three spare columns are blanked, not removed.
  EXPECT_EQ(PaneOf(111).ColumnTitles(), (QStringList{"Pri", "Outcomes / Actions", "Jun 13 - Jun 19",
                                                     "Jun 20 - Jun 26", "Jun 27 - Jul 03", "Jul 04 - Jul 10"}));
  EXPECT_EQ(PaneOf(222).ColumnTitles(), (QStringList{"Pri", "Outcomes / Actions", "Jul 11 - Jul 17", "", "", ""}));

  // The header flag is left out, so the title must vanish from the pages while the day columns are
  // still set; 2220 is week 2.
  const std::vector<std::string> pages = PrintPdf(print_kind::kProjectCommitDays, CPrintContext::kDrawPageFooter);
  EXPECT_EQ(PaneOf(2220).ColumnTitles(), (QStringList{"Pri", "Outcomes / Actions", "Jun 20", "Jun 21", "Jun 22",
                                                      "Jun 23", "Jun 24", "Jun 25", "Jun 26"}))
      << "set also without page headers";
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages[1].find("PROJECT TIMELINE"), std::string::npos);
}

TEST_F(ProjectPrinting, ScreensTakeTheProjectInTheGroupsOrderAndReadItAgainAfterModify) {
  module_.SetCurrentProject(7);
  EXPECT_EQ(module_.currentProject(), 7);
  EXPECT_EQ(ProjectLog(),
            (std::vector<int>{screen::kProjectMustOutcome, screen::kProjectCapture, screen::kProjectCreate,
                              screen::kProjectCommitWeeks, screen::kProjectCommitDays, screen::kProjectGamePlan}));
  // The three screens before the week view are not asked to read the project again.
  module_.RefreshProjectScreens();
  EXPECT_EQ(RefreshLog(),
            (std::vector<int>{screen::kProjectCommitWeeks, screen::kProjectCommitDays, screen::kProjectGamePlan}));
}

}  // namespace
}  // namespace velm::test
