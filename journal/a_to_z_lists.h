#pragma once

#include <optional>
#include <string>

#include "core/grid_model.h"
#include "core/palm_user.h"
#include "journal/contact_list.h"
#include "journal/plan_commitments.h"
#include "palm/palm_header.h"

struct Plan;

// The A to Z screen's list of contacts: "*" for a contact with commitments,
// the last and the first name, and an empty row after them for a new
// contact. A press on a row makes its contact current (the empty row: the
// new-contact state); every answer that changes the current contact or the
// list says so through `pageChanged`, so the form and the notes follow.
// While a Palm user is known the menu synchronises the contacts with an
// address-book category.
class ContactRows : public velm::GridModel {
 public:
  enum Column { kHasCommitments, kLast, kFirst };
  static std::vector<velm::GridColumn> Columns();

  ContactRows(Plan& plan, velm::ByWhenDialog& byWhen, velm::Time date, const PalmUser& palm, velm::Ui& ui);

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  velm::GridResult Choose(const velm::GridCell& cell);
  velm::GridResult DoubleClick(const velm::GridCell& cell) override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 private:
  velm::GridResult SyncWithPalmCategory(int command);

  CContactList& contacts_;
  PlanCommitments planner_;
  velm::Time date_;
  const PalmUser& palm_;
  velm::Ui& ui_;
  // The categories of the menu last opened, which its commands name.
  mutable std::vector<velm::palm::CPalmCategory> menuCategories_;
};

// The current contact's notes and a row to add one. In the new-contact state
// a typed note makes the contact; a contact left empty goes.
class ContactNotes : public velm::GridModel {
 public:
  enum Column { kNote };
  static std::vector<velm::GridColumn> Columns();

  ContactNotes(Plan& plan, velm::ByWhenDialog& byWhen);

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;

 private:
  CContactList& contacts_;
  PlanCommitments planner_;
};
