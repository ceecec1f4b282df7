#pragma once

#include <string>
#include <vector>

#include "core/palm_capture_source.h"
#include "core/palm_user.h"

namespace velm {

// The Palm Desktop user as the capture menus offer its memo categories.
class UserPalmCapture : public PalmCaptureSource {
 public:
  explicit UserPalmCapture(const PalmUser& user) : user_(user) {}
  bool IsPalmUserAvailable() const override { return user_.available; }
  std::vector<std::string> ReadMemoCategoryNames() override;

 private:
  const PalmUser& user_;
};

}  // namespace velm
