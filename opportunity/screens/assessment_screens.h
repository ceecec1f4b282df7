#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "framework/model_pane.h"
#include "framework/screen_view.h"

class CAssessment;
class QLabel;
class QPainter;

// A screen of the Windows of Opportunity shows the current assessment.
class AssessmentScreen : public ScreenView {
 public:
  virtual void SetAssessment(CAssessment* assessment) = 0;
};

// A pane over the current assessment; without one it shows nothing. The
// cells of a row take the height of the tallest of the texts that
// `heightFrom` names for their column. A large pane writes in twice the
// screen font.
class CAssessmentPane : public CModelPane {
  Q_OBJECT

 public:
  // Makes the pane's model over the assessment (null for none).
  using ModelMaker = std::function<std::unique_ptr<velm::GridModel>(CAssessment*)>;
  // A model over an assessment; none without one.
  template <class Model, class... Args>
  static ModelMaker Over(Args... args) {
    return [args...](CAssessment* assessment) -> std::unique_ptr<velm::GridModel> {
      if (!assessment) return nullptr;
      return std::make_unique<Model>(*assessment, args...);
    };
  }

  CAssessmentPane(ScreenContext& context, std::vector<velm::GridColumn> columns,
                  std::vector<std::vector<int>> heightFrom, ModelMaker make, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetAssessment(CAssessment* assessment);
  void SetScreenFont(const QFont& font);
  void SetLarge(bool large) { large_ = large; }
  CAssessment* assessment() const { return assessment_; }
  // Called after an answer that changed the assessment, so the other panes follow.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
  int GetItemHeight(int s, int c, int i) override;
  bool ShowsLongText() override { return large_; }
  void OnPlanReplaced() override;

 protected:
  void OnPageChanged() override;

 private:
  void Rebind();

  std::vector<std::vector<int>> heightFrom_;
  ModelMaker make_;
  std::function<void()> onChange_;
  CAssessment* assessment_ = nullptr;
  bool large_ = false;
};

// A column of the group's grids; `printShare` of the page's width.
velm::GridColumn AssessmentColumn(int id, const char* title, velm::ColumnWidth width, velm::CellClick click,
                                  float printShare = 0, velm::CellKind kind = velm::CellKind::Text);
// A pane of one fixed text, at least `minLines` high, in twice the screen font.
CAssessmentPane* FixedTextPane(ScreenContext& context, const char* title, std::string text, int minLines,
                               QWidget* parent);

// A chart's text with its top-left corner at x, y, on its own background.
void DrawTextOn(QPainter& painter, int x, int y, const QString& text, ColorRef background);

// What the screens of the group share: their panes told each address, the
// assessment and the font.
class CAssessmentScreen : public QWidget, public AssessmentScreen {
  Q_OBJECT

 public:
  // Between a pane and the screen's edge or the next pane.
  static constexpr int kPaneGap = 3;

  void SetView(int group, int screen, velm::Time date) override;
  void SetAssessment(CAssessment* assessment) override;
  void SetScreenFont(const QFont& font) override;
  CAssessment* assessment() const { return assessment_; }

 protected:
  explicit CAssessmentScreen(QWidget* parent) : QWidget(parent) {}
  CAssessmentPane* AddPane(CAssessmentPane* pane, const char* name);
  // Each pane's change shows in every pane of the screen.
  void RenewAllOnChange();

 private:
  std::vector<CAssessmentPane*> panes_;
  CAssessment* assessment_ = nullptr;
};

// 1101: the desires, the most important of them checked, their hours.
class CDesireScreen : public CAssessmentScreen {
  Q_OBJECT

 public:
  CDesireScreen(ScreenContext& context, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CAssessmentPane* list_;
  CAssessmentPane* fact_;
  CAssessmentPane* choice_;
  CAssessmentPane* hours_;
  QLabel* step_;
};

// 1102: what the time assessment asks.
class CTimeAssessmentScreen : public CAssessmentScreen {
  Q_OBJECT

 public:
  CTimeAssessmentScreen(ScreenContext& context, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CAssessmentPane* text_;
};

// 1103 to 1106: a zone's explanation over its activities, which Print
// Screen prints under the zone's title.
class CZoneScreen : public CAssessmentScreen {
  Q_OBJECT

 public:
  CZoneScreen(ScreenContext& context, int zone, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;
  CAssessmentPane* activities() const { return activities_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int zone_;
  CAssessmentPane* text_;
  CAssessmentPane* activities_;
};

template <int Zone>
class CZoneScreenOf : public CZoneScreen {
 public:
  CZoneScreenOf(ScreenContext& context, QWidget* parent) : CZoneScreen(context, Zone, parent) {}
};
