#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scoped_umask.h"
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
  doc_.FinishBackup();

  const Bytes backup = folder_.Read("old.bak");
  EXPECT_EQ(backup, doc_.SavePlan());
  CVELMDoc reader(ui_, profile_);
  ASSERT_TRUE(reader.OpenFile(folder_.Path("old.bak")));
  EXPECT_EQ(reader.plan().quickCapturePad, "pad");
}

TEST_F(PlanCopies, TheBackupIsThePlanAsReadWhateverIsEditedAtOnce) {
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  const Bytes asRead = doc_.SavePlan();
  doc_.plan().vision = "Edited while the backup is being written";
  doc_.FinishBackup();
  EXPECT_EQ(folder_.Read("mine.bak"), asRead);
  EXPECT_TRUE(ui_.messages().empty());
}

// What the user can do right after opening a plan whose backup cannot be
// written: each waits for the backup first, and its failure is told once.
struct StepAfterOpen {
  const char* name;
  void (*run)(CVELMDoc& doc, ScriptedUi& ui, const test::TempFolder& folder);
};

void PrintTo(const StepAfterOpen& step, std::ostream* out) { *out << step.name; }

class StepsAfterOpen : public PlanCopies, public testing::WithParamInterface<StepAfterOpen> {};

TEST_P(StepsAfterOpen, WaitForTheBackupAndTellItsFailure) {
  folder_.Write("mine.bak", Bytes{1});
  ::chmod(folder_.Path("mine.bak").c_str(), 0444);
  folder_.Write("other.kvx", folder_.Read("mine.kvx"));
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  GetParam().run(doc_, ui_, folder_);
  const std::vector<std::string> told = ui_.messageTexts();
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front(), "Unable to write to " + folder_.Path("mine.bak") + ", it is read-only or opened by someone else.");
  EXPECT_EQ(std::count(told.begin(), told.end(), told.front()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepsAfterOpen,
    testing::Values(StepAfterOpen{"Save", [](CVELMDoc& doc, ScriptedUi&, const test::TempFolder&) { doc.FileSave(); }},
                    StepAfterOpen{"OpenAnother",
                                  [](CVELMDoc& doc, ScriptedUi&, const test::TempFolder& folder) {
                                    doc.OpenFile(folder.Path("other.kvx"));
                                  }},
                    StepAfterOpen{"New",
                                  [](CVELMDoc& doc, ScriptedUi& ui, const test::TempFolder& folder) {
                                    ui.AnswerNextFileDialog(folder.Path("new.kvx"));
                                    doc.FileNew();
                                  }},
                    StepAfterOpen{"ExportCopy",
                                  [](CVELMDoc& doc, ScriptedUi& ui, const test::TempFolder& folder) {
                                    ui.AnswerNextFileDialog(folder.Path("copy.kvx"));
                                    doc.ExportBackup();
                                  }},
                    StepAfterOpen{"CheckUntilWritten",
                                  [](CVELMDoc& doc, ScriptedUi&, const test::TempFolder&) {
                                    while (!doc.CheckBackup()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                    EXPECT_TRUE(doc.CheckBackup()) << "told once";
                                    doc.FinishBackup();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanCopies, ClosingThePlanLeavesItsBackupWhole) {
  Bytes asRead;
  {
    CVELMDoc doc(ui_, profile_);
    ASSERT_TRUE(doc.OpenFile(folder_.Path("mine.kvx")));
    asRead = doc.SavePlan();
  }
  EXPECT_EQ(folder_.Read("mine.bak"), asRead);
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

// A backup is as private as its plan, even where an older backup was not.
TEST_F(PlanCopies, TheBackupTakesThePlansPermissions) {
  folder_.Write("mine.bak", Bytes{1});
  ::chmod(folder_.Path("mine.bak").c_str(), 0644);
  for (const mode_t plan : {0600, 0640, 0644, 0444}) {
    ::chmod(folder_.Path("mine.kvx").c_str(), plan);
    CVELMDoc reader(ui_, profile_);
    ASSERT_TRUE(reader.OpenFile(folder_.Path("mine.kvx")));
    reader.FinishBackup();
    EXPECT_EQ(test::Permissions(folder_.Path("mine.bak")), plan | 0200) << plan;
  }
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(PlanCopies, ANewPlanItsBackupAndItsCopiesHonourTheUmask) {
  const test::ScopedUmask umask(077);
  ui_.AnswerNextFileDialog(folder_.Path("fresh.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  EXPECT_EQ(test::Permissions(folder_.Path("fresh.kvx")), 0600u);
  ASSERT_TRUE(doc_.FileSave());
  EXPECT_EQ(test::Permissions(folder_.Path("fresh.kvx")), 0600u);
  CVELMDoc reader(ui_, profile_);
  ASSERT_TRUE(reader.OpenFile(folder_.Path("fresh.kvx")));
  reader.FinishBackup();
  EXPECT_EQ(test::Permissions(folder_.Path("fresh.bak")), 0600u);
  ui_.AnswerNextFileDialog(folder_.Path("full.kvx"));
  doc_.ExportBackup();
  ui_.AnswerNextFileDialog(folder_.Path("private.kvx"));
  doc_.ExportPrivate();
  EXPECT_EQ(test::Permissions(folder_.Path("full.kvx")), 0600u);
  EXPECT_EQ(test::Permissions(folder_.Path("private.kvx")), 0600u);
}

// A save cut short after naming its temporary left it beside the plan.
TEST_F(PlanCopies, OpeningAPlanRemovesWhatAnInterruptedSaveOfItLeft) {
  folder_.Write(".mine.kvx.velm-save-Ab12Cd", Bytes(100, 7));
  folder_.Write(".other.kvx.velm-save-Ab12Cd", Bytes{1});
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  doc_.FinishBackup();
  EXPECT_THAT(folder_.Names(), ElementsAre(".other.kvx.velm-save-Ab12Cd", "mine.bak", "mine.kvx"));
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
