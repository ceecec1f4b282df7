/*
 * Puts the weekly capture screen together from its five week panes, created without a parent and
 * handed to CCaptureScreen, which does the rest.
 */
#include "planners/weekly_capture_screen.h"

#include "planners/weekly_capture_panes.h"

CWeeklyCaptureScreen::CWeeklyCaptureScreen(QWidget* parent)
    : CCaptureScreen(1,
                     {new CWeeklyCapturePane, new CWeeklyCapturePrintPane, new CWeeklyOutlinePane,
                      new CWeeklyCommunicationsPane, new CWeeklyBlockOutcomesPane},
                     parent) {
  setObjectName(QStringLiteral("weeklyCaptureScreen"));
}
