/*
 * Lets the user edit a project's flash report, setting its time to the present only when the
 * dialog reports an edit, and builds the dialog's title and date line.
 */
#include "projects/flash_report.h"

#include "platform/clock.h"
#include "platform/date_format.h"

namespace velm {

void ShowFlashReport(CVELMProject& project, FlashReportDialog& dialog) {
  if (dialog.EditFlashReport(project.name, project.flashReport, project.flashReportTime)) {
    project.flashReportTime = Now();
  }
}

std::string FlashReportTitle(const std::string& projectName) { return "Flash Report for " + projectName; }

std::string FlashReportUpdated(Time lastUpdated) {
  return "Last Updated on " + FormatLocalTime(lastUpdated, "%B %d, %Y at %I:%M %p");
}

}  // namespace velm
