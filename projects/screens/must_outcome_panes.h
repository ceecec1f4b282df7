#pragma once

#include "projects/screens/project_pane.h"

class QLabel;

namespace velm {
class ProjectMustOutcomes;
}

// The ultimate outcome and purpose over screen 401; it prints as one page.
class CProjectMustOutcomeHeaderPane : public CProjectPane {
 public:
  CProjectMustOutcomeHeaderPane(ScreenContext& context, QWidget* parent);
  int PreparePrinting(CPrintContext* ctx) override;
};

// The project's must outcomes on screen 401, with "Total Time: " under
// them on screen and on the last line of each printed page.
class CProjectMustOutcomeGrid : public CProjectPane {
 public:
  CProjectMustOutcomeGrid(ScreenContext& context, QWidget* parent);

  void SetTotalLabel(QLabel* label) { total_ = label; }
  void Renew() override;
  void PrintPage(CPrintContext* ctx) override;

 protected:
  void BeforeShown() override { ComposeCurrentProjectTitles(Document()); }
  void Left() override { ComposeCurrentProjectTitles(Document()); }
  void OnPageChanged() override;

 private:
  const velm::ProjectMustOutcomes* MustOutcomes() const;
  void ShowTotal();

  QLabel* total_ = nullptr;
};
