#pragma once

#include <QWidget>

#include "framework/model_pane.h"
#include "framework/screen_view.h"

namespace velm {
struct KeyResultWeeks;
}

// One of the four read-only panes of screen 902: the corner over the
// list, the week titles over the grid, the key-result list and the week
// grid. The list's and the grid's rows stand level, as high as the list's
// "Key Result" text; the grid scrolls the list and the header with it.
class CKeyResultPane : public CModelPane {
  Q_OBJECT

 public:
  enum class Role { Corner, WeekHeader, List, WeekGrid };

  CKeyResultPane(ScreenContext& context, Role role, QWidget* parent);
  // The panes the grid keeps in step with.
  void Couple(CKeyResultPane* header, CKeyResultPane* list);

  // Binds the pane's model over the plan and the weeks and shows it.
  void Show(const velm::KeyResultWeeks& weeks);
  void Hide() { Bind(nullptr); }

  bool IsTableLayout() override { return role_ == Role::List || role_ == Role::WeekGrid; }
  int GetRowHeight(int s, int row) override;
  int GetColumnWidth(int c) override;
  void OnHorzScrolled(int x) override;
  void OnVertScrolled(int y) override;

 private:
  // The list's "Key Result" text of the row at its width, at least a line.
  int KeyResultHeight(int s);
  void ShowWeekColumns(const velm::KeyResultWeeks& weeks);

  Role role_;
  CKeyResultPane* header_ = nullptr;
  CKeyResultPane* list_ = nullptr;
};

// Screen 902, "Key Results Tracking": every project's key results and the
// time scheduled for each, week by week. Nothing here is edited or printed.
class CKeyResultsTrackingScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CKeyResultsTrackingScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CKeyResultPane* pane(CKeyResultPane::Role role) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenContext& context_;
  CKeyResultPane* corner_;
  CKeyResultPane* header_;
  CKeyResultPane* list_;
  CKeyResultPane* grid_;
};
