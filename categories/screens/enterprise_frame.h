#pragma once

#include <memory>

#include "framework/module_wnd.h"

class GroupRecord;

// Group 9's content window: the four Enterprise screens, told every
// address in the order 901, 904, 902, 903. It prints the Master Commit
// board (kind 24), the Leverage Master (26) and the monthly overview (27).
class CEnterpriseFrame : public CModuleWnd {
  Q_OBJECT

 public:
  CEnterpriseFrame(const ModuleSetup& setup, ScreenContext& context, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The group's record: the project chosen on the banner for screen 904, none
// on every address of the screen.
std::unique_ptr<GroupRecord> MakeEnterpriseProjectRecord(ScreenContext& context, QWidget& moduleWindow);
