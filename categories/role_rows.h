#pragma once

#include "categories/numbered_rows.h"
#include "categories/zuvi_selection.h"

class CVELMDoc;

// The roles of the chosen personal category. A role typed on the empty row
// becomes the chosen role; a deleted role takes its items along and leaves
// no role chosen; the chosen role stays chosen wherever a number moves it.
class RoleRows : public NumberedRows {
 public:
  RoleRows(CVELMDoc& doc, ZuviSelection& selection) : doc_(doc), selection_(selection) {}

 protected:
  bool Shown() const override { return category() != nullptr; }
  int Count() const override { return category()->GetRoleCount(); }
  int Number(int i) const override { return category()->GetRole(i)->number; }
  std::string EntryText(int i) const override { return category()->GetRole(i)->name; }
  void Append(const std::string& text) override;
  void Rename(int i, const std::string& text) override { category()->GetRole(i)->name = text; }
  void Delete(int i) override;
  velm::PopupMenu NumberMenu(int i) const override { return category()->TrackRoleNumberMenu(i); }
  int Renumber(int i, int number) override;

 private:
  CFulfillmentCategory* category() const;

  CVELMDoc& doc_;
  ZuviSelection& selection_;
};

// The items of the chosen role: responsibilities, resources, its mission.
class RoleItemRows : public NumberedRows {
 public:
  RoleItemRows(CVELMDoc& doc, ZuviSelection& selection) : doc_(doc), selection_(selection) {}

 protected:
  bool Shown() const override { return role() != nullptr; }
  int Count() const override { return role()->GetRoleItemCount(); }
  int Number(int i) const override { return role()->GetRoleItem(i)->number; }
  std::string EntryText(int i) const override { return role()->GetRoleItem(i)->text; }
  void Append(const std::string& text) override { role()->NewRoleItem().text = text; }
  void Rename(int i, const std::string& text) override { role()->GetRoleItem(i)->text = text; }
  void Delete(int i) override { role()->DeleteRoleItem(i); }
  velm::PopupMenu NumberMenu(int i) const override { return role()->TrackRoleItemNumberMenu(i); }
  int Renumber(int i, int number) override;

 private:
  CFulfillmentRole* role() const;

  CVELMDoc& doc_;
  ZuviSelection& selection_;
};
