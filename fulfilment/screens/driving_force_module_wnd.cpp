/*
 * Hands the shared section frame the screens and the printing looked up for the Driving Force
 * group.
 */
#include "fulfilment/screens/driving_force_module_wnd.h"

#include "shell/screen_table.h"

CDrivingForceModuleWnd::CDrivingForceModuleWnd(ScreenContext& context, QWidget* parent)
    : CSectionFrameWnd(group::kDrivingForce, ScreensOf(group::kDrivingForce), SectionPrintingOf(group::kDrivingForce),
                       context, parent) {}
