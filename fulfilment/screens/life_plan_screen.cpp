/*
 * Shows the life plan as three lists, one for each kind of area, stacked with personal on top,
 * then professional, then company. The screen passes every address and font on to all three, and
 * each pane decides for itself whether the address concerns it. On entry to the Life Plan a pane
 * builds its rows anew from the document. Printing uses the same panes in the same order, each as
 * a section with its own header.
 */
#include "fulfilment/screens/life_plan_screen.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/screen_context.h"
#include "fulfilment/life_plan_rows.h"

namespace {

CLifePlanPane* MakePane(ScreenContext& context, AreaKind kind, const char* title, const char* name, QWidget* parent) {
  auto* pane = new CLifePlanPane(context, kind, title, parent);
  pane->Create(QRect(), parent);
  pane->setObjectName(QString::fromLatin1(name));
  return pane;
}

constexpr int kGap = 3;

}  // namespace

CLifePlanPane::CLifePlanPane(ScreenContext& context, AreaKind kind, const char* title, QWidget* parent)
    : CModelPane(context, LifePlanRows::Columns(title), PaneOptions{}, parent), kind_(kind) {}

void CLifePlanPane::SetView(int group, int screen, velm::Time) {
  if (group != group::kDrivingForce || screen != screen::kLifePlan) return;
  // The selection belongs to the old rows, so it is dropped before new ones are bound.
  GetGrid()->ClearSelection();
  Bind(std::make_unique<LifePlanRows>(context().Document(), kind_, context().Zuvi()));
  Renew();
}

// The panes are made after the QWidget base, so this object can already serve as their parent.
CLifePlanScreen::CLifePlanScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      professional_(MakePane(context, kProfessionalArea, "ZUVI Professional Master Categories of Improvement",
                             "professionalLifePlanPane", this)),
      personal_(MakePane(context, kPersonalArea, "ZUVI Personal Master Categories of Improvement",
                         "personalLifePlanPane", this)),
      company_(MakePane(context, kCompanyArea, "ZUVI Company Master Categories of Improvement",
                        "companyLifePlanPane", this)) {}

void CLifePlanScreen::SetView(int group, int screen, velm::Time date) {
  for (CLifePlanPane* pane : {professional_, personal_, company_}) pane->SetView(group, screen, date);
}

void CLifePlanScreen::SetScreenFont(const QFont& font) {
  for (CLifePlanPane* pane : {professional_, personal_, company_}) pane->SetFont(font);
}

std::vector<PrintSection> CLifePlanScreen::PrintedSections() {
  return {TitledSection(50, {personal_}, QStringLiteral("Driving Force - Life Plan Personal")),
          TitledSection(51, {professional_}, QStringLiteral("Driving Force - Life Plan Professional")),
          TitledSection(52, {company_}, QStringLiteral("Driving Force - Life Plan Company"))};
}

void CLifePlanScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  // At a height of 300 each pane is 97 tall, with tops at 0, 97 and 197. The lower two tops are
  // measured from the bottom edge, so pixels lost to whole-number division end up above them: at
  // 302 the panes are still 97 tall, but those tops are 98 and 199.
  const int paneHeight = cy / 3 - kGap;
  personal_->setGeometry(0, 0, cx, paneHeight);
  professional_->setGeometry(0, cy - (2 * cy) / 3 - kGap, cx, paneHeight);
  company_->setGeometry(0, cy - cy / 3 - kGap, cx, paneHeight);
}
