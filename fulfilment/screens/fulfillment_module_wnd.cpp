/*
 * Hands the shared section frame the screens and the printing looked up for More Fulfillment.
 */
#include "fulfilment/screens/fulfillment_module_wnd.h"

#include "shell/screen_table.h"

CFulfillmentModuleWnd::CFulfillmentModuleWnd(ScreenContext& context, QWidget* parent)
    : CSectionFrameWnd(group::kFulfillment, ScreensOf(group::kFulfillment), SectionPrintingOf(group::kFulfillment),
                       context, parent) {}
