/*
 * Reads the Palm user's memo category names, or gives none when the user is unavailable.
 */
#include "planners/palm_capture.h"

#include "palm/memo_pad.h"

namespace velm {

std::vector<std::string> UserPalmCapture::ReadMemoCategoryNames() {
  if (!user_.available) return {};
  return palm::ReadPalmMemoCategoryNames(user_.memoPad);
}

}  // namespace velm
