#include "projects/screens/project_pane.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "projects/block_titles.h"

CProjectPane::CProjectPane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options,
                           int screen, MakeModel make, QWidget* parent)
    : CModelPane(context, std::move(columns), options, parent),
      ownScreen_(screen),
      make_(std::move(make)),
      services_(context),
      display_{context.Document().showNickNames} {}

CVELMDoc& CProjectPane::Document() const { return context().Document(); }

void CProjectPane::SetView(int group, int screen, velm::Time date) {
  const bool wasShown = IsShown();
  group_ = group;
  screen_ = screen;
  date_ = date;
  Rebind();
  if (wasShown && !IsShown()) Left();
}

void CProjectPane::ComposeTitles() {
  CVELMDoc& doc = context().Document();
  if (CVELMProject* current = doc.GetProjectList().GetCurrentProject()) {
    velm::ComposeProjectTitles(*current, doc.plan().blocks);
  }
}

void CProjectPane::SetCurrentProject(int) { Rebind(); }

void CProjectPane::Rebind() {
  CVELMDoc& doc = context().Document();
  project_ = group_ == group::kProject ? doc.GetProjectList().GetCurrentProject() : nullptr;
  Bind(project_ ? make_(doc.plan(), *project_, *this) : nullptr);
  if (!IsShown()) return;
  if (project_) BeforeShown();
  Renew();
}

void CProjectPane::OnPageChanged() {
  for (CModelPane* pane : followers_) pane->Renew();
}
