/*
 * CVELMDoc can read a file before it is opened, and these tests compare an open that takes such a
 * read with one that goes to the disk itself. Open builds a new document for each run and gathers
 * what the run left, so two runs can be compared field by field. An open of another path drops
 * what was read ahead, and a document destroyed before an open leaves no message or backup.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/plan_fixture.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ReadAhead : public testing::Test {
 protected:
  // What an open leaves: the answer, the messages, the plan as it would be
  // saved and its backup.
  struct Opened {
    bool opened = false;
    std::vector<std::string> messages;
    Bytes plan;
    Bytes backup;
  };

  // The name must have the stem plan, since a backup takes its file's name with the ending .bak
  // and plan.bak is what gets removed and read here.
  Opened Open(const std::string& name, bool readAhead) {
    std::remove(folder_.Path("plan.bak").c_str());
    ScriptedUi ui;
    CVELMDoc doc(ui, profile_);
    if (readAhead) doc.ReadAhead(folder_.Path(name));
    Opened result;
    result.opened = doc.OpenFile(folder_.Path(name));
    // Finishes the backup first, because it can still add a message and plan.bak is read below.
    doc.FinishBackup();
    result.messages = ui.messageTexts();
    result.plan = doc.SavePlan();
    // Stays empty after a failed open or for a file without bytes; the disk is not searched for a
    // backup then.
    if (result.opened && !folder_.Read(name).empty()) result.backup = folder_.Read("plan.bak");
    return result;
  }

  // A plan on disk holding the given vision text.
  void WritePlan(const std::string& name, const std::string& vision) {
    Plan plan;
    plan.vision = vision;
    folder_.Write(name, WritePlanFile(plan, {}));
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  test::TempFolder folder_;
  MemoryProfile profile_;
};

TEST_F(ReadAhead, AnOpenThatTakesItEndsAsAnOpenThatReadsTheFile) {
  struct Case {
    const char* what;
    std::optional<Bytes> file;  // none: there is no file
    bool opens;
  };
  const Case cases[] = {
      {"a plan in the current layout", test::BuildPlanFixture({"Version 1.6.2", 162}).bytes, true},
      {"a plan of an older version", test::BuildPlanFixture({"Version 1.4.1", 141}).bytes, true},
      {"an empty file", Bytes{}, true},
      {"a file that is not a plan", Bytes{5, 'Z', 'U', 'V', 'A', 'X'}, false},
      {"a missing file", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the missing-file case would find the file of the case before it. That case
    // stands last, so the check after the loop also runs without a file.
    std::remove(folder_.Path("plan.kvx").c_str());
    if (c.file) folder_.Write("plan.kvx", *c.file);

    const Opened read = Open("plan.kvx", false);
    const Opened taken = Open("plan.kvx", true);

    EXPECT_EQ(taken.opened, c.opens);
    EXPECT_EQ(taken.opened, read.opened);
    EXPECT_EQ(taken.messages, read.messages);
    EXPECT_EQ(taken.messages.empty(), c.opens);
    EXPECT_EQ(taken.plan, read.plan);
    EXPECT_EQ(taken.backup, read.backup);
  }
  // The user is told what was missing, as without the read-ahead.
  EXPECT_EQ(Open("plan.kvx", true).messages,
            std::vector<std::string>{folder_.Path("plan.kvx") +
                                     "\nCannot find this file.\nPlease verify that the correct path and file name "
                                     "are given."});
}

TEST_F(ReadAhead, AnOpenOfAnotherPathReadsThatFileAndDropsIt) {
  WritePlan("ahead.kvx", "read ahead");
  WritePlan("other.kvx", "other");
  ScriptedUi ui;
  CVELMDoc doc(ui, profile_);
  doc.ReadAhead(folder_.Path("ahead.kvx"));

  ASSERT_TRUE(doc.OpenFile(folder_.Path("other.kvx")));
  EXPECT_EQ(doc.plan().vision, "other");

  // What was read ahead is gone: a later open of its path reads the file as it is then.
  WritePlan("ahead.kvx", "changed since");
  // Bytes kept from the first read would give "read ahead" here.
  ASSERT_TRUE(doc.OpenFile(folder_.Path("ahead.kvx")));
  EXPECT_EQ(doc.plan().vision, "changed since");
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ReadAhead, OneThatNobodyTakesEndsWithTheDocument) {
  WritePlan("ahead.kvx", "read ahead");
  // Outlives the document, so that messages from its destruction can still be seen.
  ScriptedUi ui;
  {
    CVELMDoc doc(ui, profile_);
    doc.ReadAhead(folder_.Path("ahead.kvx"));
  }
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"ahead.kvx"}) << "nothing opened, no backup";
}

}  // namespace
}  // namespace velm
