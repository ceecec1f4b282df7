#pragma once

#include "categories/numbered_rows.h"
#include "categories/zuvi_selection.h"
#include "core/palm_user.h"
#include "platform/ui.h"

class CVELMDoc;

// The category list of the area a ZUVI screen shows. A category typed on
// the empty row becomes the chosen one; a deleted one leaves the first
// chosen. While a Palm user is known its context menu exports the whole
// area to a memo-pad category.
template <class Area>
class ZuviCategoryRows : public NumberedRows {
 public:
  ZuviCategoryRows(CVELMDoc& doc, ZuviSelection& selection, const PalmUser& palm, velm::Ui& ui)
      : doc_(doc), selection_(selection), palm_(palm), ui_(ui) {}

  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 protected:
  bool Shown() const override { return area() != nullptr; }
  int Count() const override { return area()->GetCount(); }
  int Number(int i) const override { return area()->GetAt(i)->number; }
  std::string EntryText(int i) const override { return area()->GetCategoryName(i); }
  void Append(const std::string& text) override;
  void Rename(int i, const std::string& text) override { area()->GetAt(i)->name = text; }
  void Delete(int i) override;
  velm::PopupMenu NumberMenu(int i) const override { return area()->TrackCategoryNumberMenu(i); }
  int Renumber(int i, int number) override;

 private:
  Area* area() const;
  velm::GridResult ExportToPalm(int command) const;

  CVELMDoc& doc_;
  ZuviSelection& selection_;
  const PalmUser& palm_;
  velm::Ui& ui_;
};

extern template class ZuviCategoryRows<CFulfillmentArea>;
extern template class ZuviCategoryRows<CImprovementArea>;
