#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/palm_capture_source.h"

// The Palm user the view knows, as the capture menus offer its memo categories.
class ViewPalmCaptureSource : public velm::PalmCaptureSource {
 public:
  bool IsPalmUserAvailable() const override;
  std::vector<std::string> ReadMemoCategoryNames() override;
};

// Commands 3625 to 3675 of a capture menu.
bool IsPalmCaptureCommand(int commandId);

// The memo pad at the view's path read afresh for the chosen category: the
// text of each item its memos become; nullopt after a failure was shown.
std::optional<std::vector<std::string>> ReadPalmCaptureTexts(int commandId);

// "Capture from Palm III(TM) Organizer complete."
void ReportPalmCaptureComplete();
