/*
 * Lets a test drive the main window's opportunity screens as a user would, while preparing data
 * directly in the document. Widgets are found by object name at each call, so nothing is kept that
 * could outlive its screen. Menu choices, grid typing and button clicks then go through the
 * helpers below.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/group_record.h"
#include "framework/picture_button.h"
#include "framework/section_frame_wnd.h"
#include "opportunity/assessment.h"
#include "opportunity/screens/assessment_screens.h"
#include "opportunity/screens/opportunity_bars.h"
#include "tests/support/chooser_menu.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {

// The main window on the Windows of Opportunity: its bars, chooser and
// content window, and the panes of its screens by name.
class WindowsOfOpportunity : public ScreenTest {
 protected:
  // Qt gives keyboard focus only within the active window.
  WindowsOfOpportunity() { QApplication::setActiveWindow(&frame_); }

  CWOPBanner& banner() { return Find<CWOPBanner>("banner1100"); }
  CAssessmentButton& chooser() { return *banner().chooser(); }
  CWOPTabBar& bar() { return Find<CWOPTabBar>("bar1100"); }
  CSectionFrameWnd& content() { return Find<CSectionFrameWnd>("content1100"); }
  CAssessmentList& assessments() { return doc_.GetAssessmentList(); }

  void Choose(const std::string& entry) { ChooseFromChooser(chooser(), menus_, entry); }
  std::vector<std::string> ChooserLines() { return ChooserMenuLines(chooser()); }
  // Both ends count: (11, 12) adds two, filled in directly without the dialog.
  void AddAssessments(int from, int to) {
    for (int n = from; n <= to; ++n) assessments().New(nullptr)->name = "Assessment " + std::to_string(n);
  }
  // The pane of the shown screen with that name.
  CModelPane& Pane(const char* screenName, const char* paneName) {
    // The search starts at the screen because zone screens share pane names; the pane must exist.
    return *Find<QWidget>(screenName).findChild<CModelPane*>(QString::fromLatin1(paneName));
  }
  CAssessmentPane& AssessmentPane(const char* screenName, const char* paneName) {
    return *Find<QWidget>(screenName).findChild<CAssessmentPane*>(QString::fromLatin1(paneName));
  }
  GridDriver Grid(const char* screenName, const char* paneName) { return ScreenTest::Grid(Pane(screenName, paneName)); }
  void Click(CPictureButton* button) {
    button->click();
    // Lets events posted by the click run before the test checks anything.
    QApplication::processEvents();
  }
};

}  // namespace velm::test
