#pragma once

#include <optional>
#include <string>

#include "core/grid_model.h"
#include "journal/contact_list.h"
#include "journal/plan_commitments.h"
#include "platform/ui.h"

class CAction;
struct Plan;

// The current contact's communication log: the time over the date of each
// talk, then its item, outcome, purpose and follow-up, and on screen an
// empty row where typed text starts an entry stamped now. An entry whose
// four texts are all emptied goes; a click on its time stamps it now.
class CommunicationLogRows : public velm::GridModel {
 public:
  enum Column { kTime, kItem, kOutcome, kPurpose, kFollowUp };
  static std::vector<velm::GridColumn> Columns();

  explicit CommunicationLogRows(CContactList& contacts) : contacts_(contacts) {}

  bool HasContact() const { return contacts_.GetCurrent(false) != nullptr; }
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  ColorRef Color(const velm::GridCell& cell) const override;
  int MinLines(const velm::GridCell&) const override { return 2; }
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  velm::GridResult ClickDialog(const velm::GridCell& cell) override;

 private:
  CContactList& contacts_;
};

// The current contact's commitments, two lists side by side: mine to the
// contact and theirs to me, each a text and its By When date, each with an
// empty row that adds one. A dated commitment stands among its day's
// follow-ups; a done one is grey and read-only.
class ContactCommitments : public velm::GridModel {
 public:
  enum Column { kMine, kMineByWhen, kTheirs, kTheirsByWhen };
  // Each side's commitments, its dates as tall as they are.
  static std::vector<velm::GridColumn> Columns();

  ContactCommitments(Plan& plan, velm::ByWhenDialog& byWhen, velm::Ui& ui);

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override;
  ColorRef Color(const velm::GridCell& cell) const override;
  int MinLines(const velm::GridCell&) const override { return 2; }
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  velm::GridResult ClickDialog(const velm::GridCell& cell) override;

 private:
  static bool Mine(int column) { return column == kMine || column == kMineByWhen; }
  const CAction* Commitment(const velm::GridCell& cell) const;

  Plan& plan_;
  PlanCommitments planner_;
  velm::Ui& ui_;
};
