/*
 * Checks that names proposed for exported files hold no character that a file name cannot. The
 * replacement function is tested directly, then through the project, block and area exports, whose
 * dialogs record the name they were given.
 */
#include "core/exchange_file_io.h"

#include <gtest/gtest.h>

#include "categories/area_file.h"
#include "core/block_file.h"
#include "core/plan.h"
#include "platform/scripted_ui.h"
#include "projects/project_file.h"

namespace velm {
namespace {

TEST(ProposedFileName, ReplacesWhatAFileNameCannotHold) {
  EXPECT_EQ(ProposedFileName("Sales", ".wzm"), "Sales.wzm");
  EXPECT_EQ(ProposedFileName("R&D / QA", ".wzm"), "R&D _ QA.wzm");
  EXPECT_EQ(ProposedFileName("a\\b:c*d?e\"f<g>h|i", ".velm"), "a_b_c_d_e_f_g_h_i.velm");
  // Each control character gets its own underscore, so a line break of two characters leaves two.
  EXPECT_EQ(ProposedFileName("line\r\nbreak\ttab", ".wzt"), "line__break_tab.wzt");
  EXPECT_EQ(ProposedFileName("Caf\xC3\xA9 2.0", ".wzt"), "Caf\xC3\xA9 2.0.wzt") << "letters and dots stay";
}

// A "/" in a proposed name makes the save dialog look for a folder.
TEST(ProposedFileName, EveryExportProposesANameWithoutFolders) {
  Plan plan;
  auto project = std::make_unique<CVELMProject>();
  project->id = 1;
  project->name = "Kitchen 1/2";
  plan.projects.Append(std::move(project));
  // The project and area exports take no id and work on the current one, so it has to be set
  // first.
  plan.projects.SetCurrentProject(1, nullptr);
  CVELMBlock& block = *plan.blocks.NewBlock();
  block.nickName = "Pay rent 3/1";
  CImprovementArea& area = *plan.areas.NewProfessional();
  area.name = "Sales/Marketing";
  plan.areas.SetCurrentId(area.id, kProfessionalArea);

  ScriptedUi ui;
  // An empty answer closes a dialog without a path; one is queued for each export, and only the
  // recorded requests are examined.
  for (int i = 0; i < 3; ++i) ui.AnswerNextFileDialog(std::nullopt);
  ExportProject(plan, GamePlanContents::Full, ui);
  ExportBlock(plan, block.id, ui);
  ExportArea(plan.areas, kProfessionalArea, ui);

  ASSERT_EQ(ui.fileDialogs().size(), 3u);
  EXPECT_EQ(ui.fileDialogs()[0].request.fileName, "Kitchen 1_2.wzt");
  EXPECT_EQ(ui.fileDialogs()[1].request.fileName, "Pay rent 3_1.velm");
  EXPECT_EQ(ui.fileDialogs()[2].request.fileName, "Sales_Marketing.wzm");
}

}  // namespace
}  // namespace velm
