#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/screen_view.h"
#include "opportunity/assessment.h"
#include "planners/screens/record_pane.h"

class QLabel;
class QPainter;

// The Windows of Opportunity's panes show the assessment its chooser chose.
template <>
struct PaneRecord<CAssessment> {
  static constexpr int kGroup = group::kOpportunity;
};

// A pane over the current assessment; without one it shows nothing.
class CAssessmentPane : public CRecordPane<CAssessment> {
  Q_OBJECT

 public:
  // A model over the assessment.
  template <class Model, class... Args>
  static MakeModel Over(Args... args) {
    return [args...](Plan&, CAssessment& assessment, CRecordPane&) {
      return std::make_unique<Model>(assessment, args...);
    };
  }

  CAssessmentPane(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen, MakeModel make,
                  QWidget* parent);
};

// A pane of one fixed text, shown with or without an assessment, at least
// `minLines` high.
class CFixedTextPane : public CModelPane {
  Q_OBJECT

 public:
  CFixedTextPane(ScreenContext& context, const char* title, std::string text, int minLines, QWidget* parent);
  // Laid out afresh on every address of the group.
  void SetView(int group, int screen, velm::Time date) override;
};

// A chart's text with its top-left corner at x, y, on its own background.
void DrawTextOn(QPainter& painter, int x, int y, const QString& text, ColorRef background);

// What the screens of the group share: their panes told each address and
// the screen font, the fixed texts' doubled.
class CAssessmentScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  // Between a pane and the screen's edge or the next pane.
  static constexpr int kPaneGap = 3;

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;

 protected:
  explicit CAssessmentScreen(QWidget* parent) : QWidget(parent) {}
  template <class Pane>
  Pane* AddPane(Pane* pane, const char* name) {
    Hold(pane, name, std::is_base_of_v<CFixedTextPane, Pane>);
    return pane;
  }
  // Each pane's change over the assessment shows in every pane of the screen.
  void RenewAllOnChange();

 private:
  struct Held {
    CModelPane* pane;
    bool large;
  };
  void Hold(CModelPane* pane, const char* name, bool large);

  std::vector<Held> panes_;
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
  CFixedTextPane* fact_;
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
  CFixedTextPane* text_;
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
  CFixedTextPane* text_;
  CAssessmentPane* activities_;
};

template <int Zone>
class CZoneScreenOf : public CZoneScreen {
 public:
  CZoneScreenOf(ScreenContext& context, QWidget* parent) : CZoneScreen(context, Zone, parent) {}
};
