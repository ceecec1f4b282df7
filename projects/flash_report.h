#pragma once

#include <string>

#include "platform/dates.h"
#include "projects/project.h"

namespace velm {

// "Project Flash Report": edits a project's flash report in place, every
// change written through at once, so however it closes nothing typed is
// lost. True when the text was edited.
class FlashReportDialog {
 public:
  virtual ~FlashReportDialog() = default;
  virtual bool EditFlashReport(const std::string& projectName, std::string& text, Time lastUpdated) = 0;
};

// Opens the project's flash report; an edit stamps it with the present time.
void ShowFlashReport(CVELMProject& project, FlashReportDialog& dialog);

// The dialog's texts: the frame's title and the line under the text.
std::string FlashReportTitle(const std::string& projectName);
std::string FlashReportUpdated(Time lastUpdated);

}  // namespace velm
