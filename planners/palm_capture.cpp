#include "planners/palm_capture.h"

#include "framework/screen_services.h"
#include "palm/memo_import.h"
#include "palm/palm_commands.h"
#include "palm/palm_messages.h"
#include "shell/velm_view.h"

bool ViewPalmCaptureSource::IsPalmUserAvailable() const {
  const CVELMView* view = GetVELMView();
  return view && view->IsPalmUserAvailable();
}

std::vector<std::string> ViewPalmCaptureSource::ReadMemoCategoryNames() {
  const CVELMView* view = GetVELMView();
  std::vector<std::string> names;
  if (!view) return names;
  for (const auto& category : velm::palm::ReadPalmMemoCategories(view->Palm().memoPad)) names.push_back(category.name);
  return names;
}

bool IsPalmCaptureCommand(int commandId) {
  return commandId >= velm::palm::kUnfiledCommand && commandId <= velm::palm::kLastCategoryCommand;
}

std::optional<std::vector<std::string>> ReadPalmCaptureTexts(int commandId) {
  const CVELMView* view = GetVELMView();
  if (!view) return std::nullopt;
  return velm::palm::ImportMemoItemTexts(view->Palm().memoPad, commandId, velm::ScreenUi());
}

void ReportPalmCaptureComplete() {
  velm::ScreenUi().Message(velm::palm::kCaptureImportComplete, {}, velm::MessageButtons::Ok);
}
