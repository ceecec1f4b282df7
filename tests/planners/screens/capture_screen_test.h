#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/palm/palm_fixtures.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {

// What the tests of the daily and weekly Capture screens share: a Palm
// Desktop user with a memo pad.
class CaptureScreenTest : public ScreenTest {
 protected:
  using Lines = std::vector<std::string>;

  void WritePalmUser(const std::vector<palm::FixtureCategory>& categories,
                     const std::vector<palm::FixtureMemo>& memos) {
    const std::string user = folder_.Path("Palm/Ann");
    for (const char* kind : {"address", "datebook", "memopad"}) std::filesystem::create_directories(user + "/" + kind);
    folder_.Write("Palm/Ann/address/address.dat", {});
    folder_.Write("Palm/Ann/datebook/datebook.dat", {});
    folder_.Write("Palm/Ann/memopad/memopad.dat", palm::MemoFile(categories, memos));
    profile_.WriteString(kSettingsSection, "Palm", user);
  }
};

}  // namespace velm::test
