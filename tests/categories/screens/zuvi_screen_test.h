#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "categories/screens/area_menu_button.h"
#include "categories/screens/fulfillment_screen.h"
#include "categories/screens/improvement_screen.h"
#include "categories/screens/zuvi_banner.h"
#include "categories/screens/zuvi_frame.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {

// The main window with the ZUVI group's banner, chooser and frame at hand,
// and areas made as the area dialogs make them.
class ZuviScreenTest : public ScreenTest {
 protected:
  CZuviBanner& banner() { return Find<CZuviBanner>("banner7"); }
  CZuviFrame& zuvi() { return Find<CZuviFrame>("content7"); }
  CAreaMenuButton& chooser() { return Find<CAreaMenuButton>("areaChooser"); }
  CAreaOfManagementList& areas() { return doc_.GetAreaList(); }

  CImprovementArea& AddProfessional(const std::string& name) {
    CImprovementArea& area = *areas().NewProfessional();
    area.name = name;
    return area;
  }
  CFulfillmentArea& AddPersonal(const std::string& name) {
    CFulfillmentArea& area = *areas().NewPersonal();
    area.name = name;
    return area;
  }
  CImprovementArea& AddCompany(const std::string& name, const std::string& company,
                               const std::string& department = {}, const std::string& team = {}) {
    CImprovementArea& area = *areas().NewCompany();
    area.name = name;
    area.company = company;
    area.department = department;
    area.team = team;
    return area;
  }

  // The chooser's menu as it drops now, with an entry chosen (none: dismissed).
  std::vector<std::string> DropChooser(const std::string& choice = {}) {
    if (!choice.empty()) menus_.Choose(choice);
    chooser().DropMenu();
    QApplication::processEvents();
    return MenuLines(menus_.last().items);
  }

  std::string Caption() { return chooser().text().toStdString(); }

  const Time today_ = MakeLocalTime(1999, 6, 15);
};

// A list entry chosen as the user closes a combo box's list on it.
inline void ChooseFromList(QComboBox& box, int index) {
  box.setCurrentIndex(index);
  emit box.activated(index);
}

}  // namespace velm::test
