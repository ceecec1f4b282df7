#pragma once

#include <optional>

#include "planners/roles_pane.h"
#include "planners/roles_with_actions.h"

// The roles grid of the Roles Capture with Actions screen over the shown
// week: each role with its numbered outcomes and their purposes, each
// outcome level with its numbered actions, all typed in place.
class CWeeklyRolesActionsGrid : public CRolesPane {
  Q_OBJECT

 public:
  explicit CWeeklyRolesActionsGrid(QWidget* parent = nullptr);

  bool Create(const QRect& rect, QWidget* parent);

  bool HasSectionBars() override { return true; }
  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  bool IsItemEnabled(int s, int c, int i) override;
  int OnItemMenu(int s, int c, int i, const QRect& cell) override;
  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override;

 protected:
  MenuTarget MenuAt(int s, int c, int i) const override;
  bool ShowsNickNames() const override { return ShowNickNames(); }
  void ToggleNickNames() override;

 private:
  std::optional<RolesWithActions> Model() const;
  // Outcome k's cell and the rows of its block above the separator share
  // one height: what its actions need, or its texts if they need more.
  int FirstBlockRow(const RolesWithActions& model, int s, int k) const;
  int ActionsHeight(const RolesWithActions& model, int s, int k);
  int OutcomeHeight(const RolesWithActions& model, int s, int k);
  int ActionRowHeight(const RolesWithActions& model, int s, int i);
  int SectionHeight(const RolesWithActions& model, int s);
};
