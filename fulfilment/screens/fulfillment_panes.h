#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "categories/master_category.h"
#include "core/velm_doc.h"
#include "framework/statement_pane.h"
#include "fulfilment/life_plan_selection.h"
#include "planners/screens/record_pane.h"

// The More Fulfillment panes show the master category the document's
// selection names, which the section's chooser sets.
template <>
struct PaneRecord<CLifePlanSelection> {
  static constexpr int kGroup = group::kFulfillment;
  static CLifePlanSelection* Find(CVELMDoc& doc, velm::Time, bool) {
    return &doc.GetFulfillmentContext().GetSelection();
  }
};

// A text of the chosen master category in its pane. Entering page 801 fills
// the editor from the category and gives it the focus; while no category is
// chosen, or the chosen one is gone, the editor is empty and takes nothing.
class CCategoryTextPane : public CStatementPane {
  Q_OBJECT

 public:
  CCategoryTextPane(ScreenContext& context, CategoryText text, QWidget* parent);

  bool Create(const QString& title, QWidget* parent);
  void SetView(int group, int screen, velm::Time date);
  // The editor takes the normal text font.
  void SetTextFont();

 protected:
  void StoreText(const std::string& text) override;

 private:
  CategoryText text_;
};

// A list of the chosen master category, edited in place: its roles or one of
// its goal lists, read afresh on every entry to the pane's page.
class CCategoryListPane : public CRecordPane<CLifePlanSelection> {
  Q_OBJECT

 public:
  // The roles when no goal list is given.
  CCategoryListPane(ScreenContext& context, const char* title, std::optional<GoalList> goals, int screen,
                    QWidget* parent);

  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override;
};

// Page 801 on paper, a hidden pane: each heading as tall as the rows it faces.
class CVisionForSuccessPrintPane : public CRecordPane<CLifePlanSelection> {
  Q_OBJECT

 public:
  CVisionForSuccessPrintPane(ScreenContext& context, QWidget* parent);

  int GetItemHeight(int s, int c, int i) override;
};

// Page 802 on paper, a hidden pane: the four quarters side by side.
class CQuarterlyGoalsPrintPane : public CRecordPane<CLifePlanSelection> {
  Q_OBJECT

 public:
  CQuarterlyGoalsPrintPane(ScreenContext& context, QWidget* parent);
};

CCategoryTextPane* MakeCategoryTextPane(ScreenContext& context, CategoryText text, const char* title,
                                        const char* objectName, QWidget* parent);
CCategoryListPane* MakeCategoryListPane(ScreenContext& context, const char* title, std::optional<GoalList> goals,
                                        int screen, const char* objectName, QWidget* parent);

// A print pane is made hidden and never placed.
template <class Pane>
Pane* MakePrintPane(ScreenContext& context, const char* objectName, QWidget* parent) {
  auto* pane = new Pane(context, parent);
  pane->Create(QRect(), parent);
  pane->setObjectName(QString::fromLatin1(objectName));
  pane->hide();
  return pane;
}
