#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "categories/master_category.h"
#include "framework/model_pane.h"
#include "framework/statement_pane.h"
#include "fulfilment/life_plan_selection.h"

class CVELMDoc;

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
class CCategoryListPane : public CModelPane {
  Q_OBJECT

 public:
  // The roles when no goal list is given.
  CCategoryListPane(ScreenContext& context, const char* title, std::optional<GoalList> goals, int screen,
                    QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override;

 private:
  std::optional<GoalList> goals_;
  int screen_;
};

// The hidden pane that prints a page of the section; it reads the chosen
// category afresh on every address of the section.
class CFulfillmentPrintPane : public CModelPane {
  Q_OBJECT

 public:
  using MakeModel = std::function<std::unique_ptr<velm::GridModel>(CVELMDoc&)>;

  CFulfillmentPrintPane(ScreenContext& context, std::vector<velm::GridColumn> columns, MakeModel makeModel,
                        QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;

 private:
  MakeModel makeModel_;
};

// Page 801 on paper: each heading as tall as the rows it faces.
class CVisionForSuccessPrintPane : public CFulfillmentPrintPane {
  Q_OBJECT

 public:
  CVisionForSuccessPrintPane(ScreenContext& context, QWidget* parent);

  int GetItemHeight(int s, int c, int i) override;
};

// Page 802 on paper: the four quarters side by side.
class CQuarterlyGoalsPrintPane : public CFulfillmentPrintPane {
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
