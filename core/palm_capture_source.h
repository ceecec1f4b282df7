#pragma once

#include <string>
#include <vector>

namespace velm {

// What the capture menu needs of the Palm exchange: whether the view knows
// a Palm Desktop user, and that user's memo categories in file order.
class PalmCaptureSource {
 public:
  virtual ~PalmCaptureSource() = default;
  virtual bool IsPalmUserAvailable() const = 0;
  virtual std::vector<std::string> ReadMemoCategoryNames() = 0;
};

}  // namespace velm
