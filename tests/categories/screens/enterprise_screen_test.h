#pragma once

#include "categories/screens/enterprise_banner.h"
#include "categories/screens/enterprise_frame.h"
#include "core/block_list.h"
#include "projects/project.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {

// The main window with the Enterprise group's banner, choosers and frame
// at hand, on the 15th of June 1999 in New York.
class EnterpriseScreenTest : public ScreenTest {
 protected:
  CEnterpriseBanner& banner() { return Find<CEnterpriseBanner>("banner9"); }
  CEnterpriseFrame& frame() { return Find<CEnterpriseFrame>("content9"); }
  CEnterpriseScreenButton& selector() { return *banner().screenButton(); }
  CEnterpriseProjectButton& chooser() { return *banner().projectButton(); }

  // A chooser's menu as the user drops it, the entry chosen (none: dismissed).
  void Drop(CDropDownButton& button, std::optional<ScriptedMenus::Choice> choice = std::nullopt) {
    if (choice) menus_.Choose(*choice);
    button.DropMenu();
    QApplication::processEvents();
  }

  CVELMProject& AddProject(const std::string& name, Time start = MakeLocalTime(1999, 6, 13), int weeks = 4) {
    CVELMProject& project = NewSampleProject(doc_.GetProjectList(), name, weeks);
    project.start = start;
    return project;
  }
  CVELMBlock& AddBlock(CVELMProject& project, const std::string& outcome, bool must = true) {
    CVELMBlock& block = *project.AddNewBlock(doc_.plan().blocks, must);
    block.outcome = outcome;
    block.nickName = outcome.substr(0, 5);
    return block;
  }

  Time today_ = MakeLocalTime(1999, 6, 15);
};

}  // namespace velm::test
