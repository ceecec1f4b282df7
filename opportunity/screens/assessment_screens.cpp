/*
 * Builds the desire, time assessment and zone screens from grid panes and lays them out by hand on
 * each resize. A screen's constructor adds its panes, the shared base keeps them in one list, and
 * addresses and fonts are passed on by walking that list. Record panes make their rows from the
 * current assessment, while fixed-text panes bind one text when they are built. Pane sizes are set
 * only in the resize handlers, so a new pane needs a place there too.
 */
#include "opportunity/screens/assessment_screens.h"

#include <QLabel>
#include <QPainter>

#include "core/screen_ids.h"
#include "framework/colors.h"
#include "opportunity/assessment.h"
#include "opportunity/assessment_rows.h"
#include "opportunity/assessment_texts.h"

namespace op = velm::opportunity;

namespace {

constexpr int kGap = CAssessmentScreen::kPaneGap;
// The explanations stand on at least this many lines, so their panes scroll
// past their last words.
constexpr int kExplanationLines = 30;

// A QFont holds its size either in pixels or in points, and the unused one reads -1, so the
// doubling must go to the one in force.
QFont Doubled(QFont font) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize() * 2);
  } else {
    font.setPointSizeF(font.pointSizeF() * 2);
  }
  return font;
}

}  // namespace

CAssessmentPane::CAssessmentPane(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen,
                                 MakeModel make, QWidget* parent)
    : CRecordPane(context, std::move(columns), PaneOptions{}, {screen}, std::move(make), parent) {}

CFixedTextPane::CFixedTextPane(ScreenContext& context, const char* title, std::string text, int minLines,
                               QWidget* parent)
    : CModelPane(context, op::FixedText::Columns(title), PaneOptions{}, parent) {
  Bind(std::make_unique<op::FixedText>(std::move(text), minLines));
}

// The text itself never changes here; an address within the group only has the pane renewed, and
// addresses of other groups are ignored.
void CFixedTextPane::SetView(int group, int, velm::Time) {
  if (group == group::kOpportunity) Renew();
}

// Filling the text's own box first hides whatever was painted beneath it. The text takes the
// painter's current font and pen, so callers set the pen beforehand.
void DrawTextOn(QPainter& painter, int x, int y, const QString& text, ColorRef background) {
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  painter.fillRect(box, ToQColor(background));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

void CAssessmentScreen::SetView(int group, int screen, velm::Time date) {
  for (const Held& held : panes_) held.pane->SetView(group, screen, date);
}

// Doubled works on a copy of the font passed in, so repeated calls with the screen font do not
// make large panes grow each time.
void CAssessmentScreen::SetScreenFont(const QFont& font) {
  for (const Held& held : panes_) held.pane->SetFont(held.large ? Doubled(font) : font);
}

// The pane is created with an empty rectangle and gets its real place from the screen's
// resizeEvent. `large` is kept beside the pane because SetScreenFont needs it later.
void CAssessmentScreen::Hold(CModelPane* pane, const char* name, bool large) {
  pane->Create(QRect(), this);
  pane->setObjectName(QString::fromLatin1(name));
  pane->SetShowsLongText(large);
  panes_.push_back({pane, large});
}

// Gives every record pane the full list of held panes, itself included. Fixed-text panes fail the
// cast and so are not a source of changes, though they are still passed as followers. Only panes
// already held are linked, so call this after the last pane is added.
void CAssessmentScreen::RenewAllOnChange() {
  for (const Held& changed : panes_) {
    auto* over = dynamic_cast<CAssessmentPane*>(changed.pane);
    if (!over) continue;
    for (const Held& other : panes_) over->ShowChangesIn(other.pane);
  }
}

CDesireScreen::CDesireScreen(ScreenContext& context, QWidget* parent)
    : CAssessmentScreen(parent), step_(new QLabel(QString::fromLatin1(op::kDesireStepText), this)) {
  const auto pane = [&context, this](std::vector<velm::GridColumn> columns, CAssessmentPane::MakeModel make) {
    return new CAssessmentPane(context, std::move(columns), screen::kDesire, std::move(make), this);
  };
  list_ = AddPane(pane(op::DesireList::Columns(), CAssessmentPane::Over<op::DesireList>()), "desireListPane");
  choice_ = AddPane(pane(op::DesireChoice::Columns(), CAssessmentPane::Over<op::DesireChoice>()), "desireChoicePane");
  hours_ = AddPane(pane(op::DesireHours::Columns(), CAssessmentPane::Over<op::DesireHours>()), "desireHoursPane");
  fact_ = AddPane(new CFixedTextPane(context, "", op::kFactText, 1, this), "desireFactPane");
  RenewAllOnChange();
  step_->setObjectName(QStringLiteral("desireStepText"));
}

void CDesireScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  list_->setGeometry(0, 0, cx - cx / 4, cy / 3 - kGap);
  fact_->setGeometry(cx - cx / 4, 0, cx / 4, cy / 3 - kGap);
  // At a height of 600 the list ends at 197, the choice runs from 197 to 394 and the hours from
  // 397 to 580, which leaves the strip from 586 down for the step text.
  choice_->setGeometry(0, cy - (2 * cy) / 3 - kGap, cx, cy / 3 - kGap);
  hours_->setGeometry(0, cy - cy / 3 - kGap, cx, cy / 3 - 17);
  step_->setGeometry(0, cy - 14, cx, 14);
}

CTimeAssessmentScreen::CTimeAssessmentScreen(ScreenContext& context, QWidget* parent) : CAssessmentScreen(parent) {
  text_ =
      AddPane(new CFixedTextPane(context, "", op::TimeAssessmentText(), kExplanationLines, this), "timeAssessmentPane");
}

void CTimeAssessmentScreen::resizeEvent(QResizeEvent*) { text_->setGeometry(0, 0, width(), height() - kGap); }

CZoneScreen::CZoneScreen(ScreenContext& context, int zone, QWidget* parent)
    : CAssessmentScreen(parent), zone_(zone) {
  text_ = AddPane(new CFixedTextPane(context, op::LookOf(zone).title, op::ZoneText(zone), kExplanationLines, this),
                  "zoneTextPane");
  // Adding the zone to kEscapeZone needs the zone screens' ids to be consecutive and in zone
  // order.
  activities_ = AddPane(new CAssessmentPane(context, op::ZoneActivities::Columns(zone), screen::kEscapeZone + zone,
                                            CAssessmentPane::Over<op::ZoneActivities>(zone), this),
                        "zoneActivityPane");
}

std::vector<PrintSection> CZoneScreen::PrintedSections() {
  // Indexed by zone, so the order must stay Escape, Mad, Frustrated, Fulfillment.
  static constexpr const char* kTitles[] = {
      "Windows of Opportunity. - 2b. Escape", "Windows of Opportunity. - 2c. Mad",
      "Windows of Opportunity. - 2d. Frustrated", "Windows of Opportunity. - 2e. Fulfillment"};
  return {TitledSection(37 + zone_, {activities_}, QString::fromLatin1(kTitles[zone_]))};
}

// The fractions are cut to whole pixels: at a height of 601 the text ends at 387 and the
// activities run from 390 to 597, keeping about kGap free under each.
void CZoneScreen::resizeEvent(QResizeEvent*) {
  const double cy = height();
  text_->setGeometry(0, 0, width(), static_cast<int>(cy * 0.65 - kGap));
  activities_->setGeometry(0, static_cast<int>(cy - cy * 0.35), width(), static_cast<int>(cy * 0.35 - kGap));
}
