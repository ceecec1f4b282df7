#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/model_pane.h"
#include "planners/screens/screen_grid_services.h"

class CVELMDoc;
class CVELMProject;
struct Plan;

// A pane over the current project on one screen of the project group. How
// a screen is made with it: give the view model's columns, the pane's
// options, the screen and how the model is made over the project (with
// the pane's services and display). The model is made again on every
// address and every change of project and dropped when no project is
// current or another group shows, so no pane keeps a project past a
// change of plan; the pane shows it afresh when its screen shows.
class CProjectPane : public CModelPane {
 public:
  using Record = CVELMProject;
  using MakeModel = std::function<std::unique_ptr<velm::GridModel>(Plan& plan, CVELMProject& project,
                                                                   CProjectPane& pane)>;

  CProjectPane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options, int screen,
               MakeModel make, QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date) override;
  void SetCurrentProject(int projectId);
  CVELMProject* project() const { return project_; }
  CVELMDoc& Document() const;
  // The date of the last address the pane was told.
  velm::Time ShownDate() const { return date_; }
  bool IsShown() const { return group_ == group::kProject && screen_ == ownScreen_; }
  // A pane over the same project, shown afresh after a change made here.
  void ShowChangesIn(CModelPane* pane) { followers_.push_back(pane); }
  ScreenGridServices& services() { return services_; }
  // The document's nick-name switch and the pane's own indicators.
  velm::OutcomeDisplay& display() { return display_; }

 protected:
  // Before a project is shown afresh on the pane's screen.
  virtual void BeforeShown() {}
  // After an address took the pane's screen away.
  virtual void Left() {}
  // Renews the composed titles of the current project's blocks, which the
  // screens that edit what they are made of keep in step on arrival and
  // on leaving.
  void ComposeTitles();
  void OnPageChanged() override;

 private:
  void Rebind();

  int ownScreen_;
  MakeModel make_;
  ScreenGridServices services_;
  velm::OutcomeDisplay display_;
  std::vector<CModelPane*> followers_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  CVELMProject* project_ = nullptr;
};
