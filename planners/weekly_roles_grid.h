#pragma once

#include <optional>

#include "planners/roles_pane.h"
#include "planners/roles_with_outcomes.h"

// The grid of the Roles Capture screen over the shown week: the role titles
// beside their outcomes, typed in place, by full text or by nick name as
// this grid alone is switched.
class CWeeklyRolesGrid : public CRolesPane {
  Q_OBJECT

 public:
  explicit CWeeklyRolesGrid(QWidget* parent = nullptr);

  bool Create(const QRect& rect, QWidget* parent);

  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  bool IsItemEnabled(int s, int c, int i) override;
  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override;
  int PreparePrinting(CPrintContext* ctx) override;

 protected:
  MenuTarget MenuAt(int s, int c, int i) const override;
  bool ShowsNickNames() const override { return nickNames_; }
  void ToggleNickNames() override { nickNames_ = !nickNames_; }

 private:
  std::optional<RolesWithOutcomes> Model() const;

  // Not stored: every start shows full texts.
  bool nickNames_ = false;
};
