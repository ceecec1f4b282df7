#include "shell/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <filesystem>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace {

class MainFrame : public testing::Test {
 protected:
  velm::test::TempFolder folder_;
  velm::ScriptedUi ui_;
  velm::MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CMainFrame frame_{doc_};
};

TEST_F(MainFrame, IsTitledAndOffersTheFileCommands) {
  EXPECT_EQ(frame_.windowTitle(), "Dalen Corvans' Velm Wendrel (TM)");
  EXPECT_EQ(CVELMDoc::GetDoc(), &doc_);
  for (const int id : {CMainFrame::kFileNew, CMainFrame::kFileOpen, CMainFrame::kFileSave, CMainFrame::kAppExit}) {
    ASSERT_NE(frame_.actionFor(id), nullptr) << id;
  }
  EXPECT_EQ(frame_.actionFor(CMainFrame::kFileSave)->text(), "&Save");
}

TEST_F(MainFrame, NewThenSaveWritesAPlanFile) {
  ui_.AnswerNextFileDialog(folder_.Path("fresh.kvx"));
  frame_.actionFor(CMainFrame::kFileNew)->trigger();
  EXPECT_EQ(doc_.path(), folder_.Path("fresh.kvx"));
  frame_.actionFor(CMainFrame::kFileSave)->trigger();
  const auto bytes = folder_.Read("fresh.kvx");
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 6), "ZUVAN");
}

TEST_F(MainFrame, ClosingSavesAndStaysOpenWhenTheSaveFails) {
  ui_.AnswerNextFileDialog(folder_.Path("missing-folder/plan.kvx"));
  frame_.actionFor(CMainFrame::kFileNew)->trigger();
  frame_.show();
  EXPECT_FALSE(frame_.close());
  EXPECT_TRUE(frame_.isVisible());
  EXPECT_EQ(ui_.messageTexts().back(), "Save Failed");

  std::filesystem::create_directory(folder_.Path("missing-folder"));
  EXPECT_TRUE(frame_.close());
  EXPECT_EQ(folder_.Read("missing-folder/plan.kvx").size(), 178u);
}

}  // namespace
