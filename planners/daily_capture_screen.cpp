/*
 * Creates the five daily panes without a parent and hands them to the base screen in the order its
 * list expects.
 */
#include "planners/daily_capture_screen.h"

#include "planners/daily_capture_panes.h"

CDailyCaptureScreen::CDailyCaptureScreen(QWidget* parent)
    : CCaptureScreen(0,
                     {new CDailyCapturePane, new CDailyCapturePrintPane, new CDailyOutlinePane,
                      new CDailyCommunicationsPane, new CDailyBlockOutcomesPane},
                     parent) {
  setObjectName(QStringLiteral("dailyCaptureScreen"));
}
