#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

class PlanCopies : public testing::Test {
 protected:
  PlanCopies() {
    Plan plan;
    plan.vision = "See far";
    folder_.Write("mine.kvx", WritePlanFile(plan, {}));
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
};

TEST_F(PlanCopies, OpeningAPlanLeavesItsBackupBesideIt) {
  // An old plan: version 1.3.3 with a pad text, read and kept in the current layout.
  test::ByteBuilder old;
  old.Header("Version 1.3.3").Ints({0, 1, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0}).Str("pad");
  folder_.Write("old.kvx", old.bytes());

  ASSERT_TRUE(doc_.OpenFile(folder_.Path("old.kvx")));

  const Bytes backup = folder_.Read("old.bak");
  EXPECT_EQ(backup, doc_.SavePlan());
  CVELMDoc reader(ui_, profile_);
  ASSERT_TRUE(reader.OpenFile(folder_.Path("old.bak")));
  EXPECT_EQ(reader.plan().quickCapturePad, "pad");
}

TEST_F(PlanCopies, NewSaveAndEmptyFilesWriteNoBackup) {
  folder_.Write("empty.kvx", Bytes{});
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("empty.kvx")));
  ASSERT_TRUE(doc_.FileSave());
  ui_.AnswerNextFileDialog(folder_.Path("fresh.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  ASSERT_TRUE(doc_.FileSave());
  EXPECT_THAT(folder_.Names(), ElementsAre("empty.kvx", "fresh.kvx", "mine.kvx"));
}

TEST_F(PlanCopies, FullAndPrivateCopiesLeaveTheDocumentAsItWas) {
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  ASSERT_TRUE(doc_.FileSave());
  ui_.Forget();

  ui_.AnswerNextFileDialog(folder_.Path("full.kvx"));
  doc_.ExportBackup();
  ui_.AnswerNextFileDialog(folder_.Path("private.kvx"));
  doc_.ExportPrivate();

  ASSERT_EQ(ui_.fileDialogs().size(), 2u);
  for (const auto& dialog : ui_.fileDialogs()) {
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.request.filter, "Velm Wendrel Files|*.kvx||");
    EXPECT_EQ(dialog.request.defaultExtension, ".kvx");
    EXPECT_TRUE(dialog.request.overwritePrompt);
  }
  EXPECT_EQ(folder_.Read("full.kvx"), doc_.SavePlan(PlanCopy::Full));
  EXPECT_EQ(folder_.Read("private.kvx"), doc_.SavePlan(PlanCopy::Private));
  EXPECT_EQ(doc_.path(), folder_.Path("mine.kvx"));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(profile_.GetString("Version 1.0", "Plan path"), folder_.Path("mine.kvx"));
}

TEST_F(PlanCopies, ACopyThatCannotBeWrittenIsReported) {
  folder_.Write("locked.kvx", Bytes{1});
  ::chmod(folder_.Path("locked.kvx").c_str(), 0444);
  ui_.AnswerNextFileDialog(folder_.Path("locked.kvx"));
  doc_.ExportBackup();
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unable to write to " + folder_.Path("locked.kvx") +
                                              ", it is read-only or opened by someone else."));
  EXPECT_EQ(folder_.Read("locked.kvx"), Bytes{1});

  ui_.Forget();
  doc_.ExportPrivate();  // cancelled
  EXPECT_TRUE(ui_.messages().empty());
}

}  // namespace
}  // namespace velm
