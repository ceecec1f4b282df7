#include "planners/palm_capture.h"

#include "palm/memo_pad.h"

namespace velm {

std::vector<std::string> UserPalmCapture::ReadMemoCategoryNames() {
  std::vector<std::string> names;
  if (!user_.available) return names;
  for (const auto& category : palm::ReadPalmMemoCategories(user_.memoPad)) names.push_back(category.name);
  return names;
}

}  // namespace velm
