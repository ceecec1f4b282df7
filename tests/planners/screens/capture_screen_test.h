#pragma once

#include <string>
#include <vector>

#include "tests/support/screen_fixture.h"

namespace velm::test {

// What the tests of the daily and weekly Capture screens share.
class CaptureScreenTest : public ScreenTest {
 protected:
  using Lines = std::vector<std::string>;
};

}  // namespace velm::test
