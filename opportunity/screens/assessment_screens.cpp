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

velm::ColumnWidth Share(int percent) { return velm::ColumnWidth::Share(percent); }

QFont Doubled(QFont font) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize() * 2);
  } else {
    font.setPointSizeF(font.pointSizeF() * 2);
  }
  return font;
}

}  // namespace

velm::GridColumn AssessmentColumn(int id, const char* title, velm::ColumnWidth width, velm::CellClick click,
                                  float printShare, velm::CellKind kind) {
  velm::GridColumn column;
  column.id = id;
  column.title = title;
  column.width = width;
  column.click = click;
  column.kind = kind;
  column.printShare = printShare;
  if (width.rule == velm::ColumnWidth::Rule::Fixed && kind == velm::CellKind::Text) column.widest = "10";
  return column;
}

CAssessmentPane* FixedTextPane(ScreenContext& context, const char* title, std::string text, int minLines,
                               QWidget* parent) {
  auto* pane = new CAssessmentPane(
      context, {AssessmentColumn(0, title, Share(99), velm::CellClick::Select)}, {},
      [text = std::move(text), minLines](CAssessment*) { return std::make_unique<op::FixedText>(text, minLines); },
      parent);
  pane->SetLarge(true);
  return pane;
}

void DrawTextOn(QPainter& painter, int x, int y, const QString& text, ColorRef background) {
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  painter.fillRect(box, ToQColor(background));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

CAssessmentPane::CAssessmentPane(ScreenContext& context, std::vector<velm::GridColumn> columns,
                                 std::vector<std::vector<int>> heightFrom, ModelMaker make, QWidget* parent)
    : CModelPane(context, std::move(columns), PaneOptions{}, parent),
      heightFrom_(std::move(heightFrom)),
      make_(std::move(make)) {}

void CAssessmentPane::Rebind() {
  Bind(make_(assessment_));
  Renew();
}

void CAssessmentPane::SetView(int group, int, velm::Time) {
  if (group == group::kOpportunity) Rebind();
}

void CAssessmentPane::SetAssessment(CAssessment* assessment) {
  assessment_ = assessment;
  Rebind();
}

void CAssessmentPane::SetScreenFont(const QFont& font) { SetFont(large_ ? Doubled(font) : font); }

void CAssessmentPane::OnPlanReplaced() {
  assessment_ = nullptr;
  CModelPane::OnPlanReplaced();
}

void CAssessmentPane::OnPageChanged() {
  if (onChange_) onChange_();
}

int CAssessmentPane::GetItemHeight(int s, int c, int i) {
  if (c < 0 || c >= static_cast<int>(heightFrom_.size()) || heightFrom_[c].empty()) {
    return CModelPane::GetItemHeight(s, c, i);
  }
  return TallestOf(s, heightFrom_[c], i);
}

void CAssessmentScreen::SetView(int group, int screen, velm::Time date) {
  for (CAssessmentPane* pane : panes_) pane->SetView(group, screen, date);
}

void CAssessmentScreen::SetAssessment(CAssessment* assessment) {
  assessment_ = assessment;
  for (CAssessmentPane* pane : panes_) pane->SetAssessment(assessment);
}

void CAssessmentScreen::SetScreenFont(const QFont& font) {
  for (CAssessmentPane* pane : panes_) pane->SetScreenFont(font);
}

CAssessmentPane* CAssessmentScreen::AddPane(CAssessmentPane* pane, const char* name) {
  pane->Create(QRect(), this);
  pane->setObjectName(QString::fromLatin1(name));
  panes_.push_back(pane);
  return pane;
}

void CAssessmentScreen::RenewAllOnChange() {
  for (CAssessmentPane* pane : panes_) {
    pane->SetOnChange([this] {
      for (CAssessmentPane* other : panes_) other->Renew();
    });
  }
}

CDesireScreen::CDesireScreen(ScreenContext& context, QWidget* parent)
    : CAssessmentScreen(parent), step_(new QLabel(QString::fromLatin1(op::kDesireStepText), this)) {
  using velm::CellClick;
  using velm::CellKind;
  using velm::ColumnWidth;
  list_ = AddPane(
      new CAssessmentPane(context,
                          {AssessmentColumn(op::DesireList::kName,
                                  "1. If you had an extra 10-12 hours per week what would you do with it?", Share(70),
                                  CellClick::RichEdit, 1.0f)},
                          {}, CAssessmentPane::Over<op::DesireList>(), this),
      "desireListPane");
  choice_ = AddPane(
      new CAssessmentPane(context,
                          {AssessmentColumn(op::DesireChoice::kCheck, "", ColumnWidth::Fixed(20), CellClick::Toggle, 0.1f,
                                  CellKind::CheckBox),
                           AssessmentColumn(op::DesireChoice::kName, "2. Which 2-3 are most important for you to experience?",
                                  Share(99), CellClick::Select, 0.9f)},
                          {{op::DesireChoice::kName}, {op::DesireChoice::kName}},
                          CAssessmentPane::Over<op::DesireChoice>(), this),
      "desireChoicePane");
  const std::vector<int> name{op::DesireHours::kName};
  hours_ = AddPane(
      new CAssessmentPane(
          context,
          {AssessmentColumn(op::DesireHours::kNumber, "", ColumnWidth::Fixed(20), CellClick::Select, 0.1f),
           AssessmentColumn(op::DesireHours::kName, "3. How many hours a week would you spend on each of these?", Share(80),
                  CellClick::Select, 0.7f),
           AssessmentColumn(op::DesireHours::kHours, "Hours", Share(20), CellClick::Edit, 0.2f)},
          {name, name, name}, CAssessmentPane::Over<op::DesireHours>(), this),
      "desireHoursPane");
  fact_ = AddPane(FixedTextPane(context, "", op::kFactText, 1, this), "desireFactPane");
  RenewAllOnChange();
  step_->setObjectName(QStringLiteral("desireStepText"));
}

void CDesireScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  list_->setGeometry(0, 0, cx - cx / 4, cy / 3 - kGap);
  fact_->setGeometry(cx - cx / 4, 0, cx / 4, cy / 3 - kGap);
  choice_->setGeometry(0, cy - (2 * cy) / 3 - kGap, cx, cy / 3 - kGap);
  hours_->setGeometry(0, cy - cy / 3 - kGap, cx, cy / 3 - 17);
  step_->setGeometry(0, cy - 14, cx, 14);
}

CTimeAssessmentScreen::CTimeAssessmentScreen(ScreenContext& context, QWidget* parent) : CAssessmentScreen(parent) {
  text_ = AddPane(FixedTextPane(context, "", op::TimeAssessmentText(), kExplanationLines, this), "timeAssessmentPane");
}

void CTimeAssessmentScreen::resizeEvent(QResizeEvent*) { text_->setGeometry(0, 0, width(), height() - kGap); }

CZoneScreen::CZoneScreen(ScreenContext& context, int zone, QWidget* parent)
    : CAssessmentScreen(parent), zone_(zone) {
  using C = op::ZoneActivities;
  using velm::CellClick;
  const op::ZoneLook& look = op::LookOf(zone);
  text_ = AddPane(FixedTextPane(context, look.title, op::ZoneText(zone), kExplanationLines, this), "zoneTextPane");
  const std::vector<int> texts{C::kActivity, C::kBeliefs};
  activities_ = AddPane(new CAssessmentPane(context,
                                            {AssessmentColumn(C::kActivity, "1. Activity", Share(43), CellClick::RichEdit, 0.22f),
                                             AssessmentColumn(C::kHours, "2. Time(hrs/week)", Share(10), CellClick::Edit, 0.22f),
                                             AssessmentColumn(C::kEnjoyment, look.enjoymentTitle, Share(10), CellClick::Edit, 0.23f),
                                             AssessmentColumn(C::kValue, look.valueTitle, Share(10), CellClick::Edit, 0.17f),
                                             AssessmentColumn(C::kBeliefs, "5. Beliefs", Share(43), CellClick::RichEdit, 0.16f)},
                                            {texts, texts, texts, texts, texts},
                                            CAssessmentPane::Over<C>(zone), this),
                        "zoneActivityPane");
}

std::vector<PrintSection> CZoneScreen::PrintedSections() {
  static constexpr const char* kTitles[] = {
      "Windows of Opportunity. - 2b. Escape", "Windows of Opportunity. - 2c. Mad",
      "Windows of Opportunity. - 2d. Frustrated", "Windows of Opportunity. - 2e. Fulfillment"};
  return {TitledSection(37 + zone_, {activities_}, QString::fromLatin1(kTitles[zone_]))};
}

void CZoneScreen::resizeEvent(QResizeEvent*) {
  const double cy = height();
  text_->setGeometry(0, 0, width(), static_cast<int>(cy * 0.65 - kGap));
  activities_->setGeometry(0, static_cast<int>(cy - cy * 0.35), width(), static_cast<int>(cy * 0.35 - kGap));
}
