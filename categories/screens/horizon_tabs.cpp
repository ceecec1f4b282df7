/*
 * Puts a tab bar above a list pane and reports the user's tab clicks as horizons through
 * onTabChosen. The list is not refilled here; whoever sets the callback has to do that.
 */
#include "categories/screens/horizon_tabs.h"

#include <QTabBar>

#include "categories/kra_rows.h"
#include "categories/screens/zuvi_list_pane.h"

CHorizonTabs::CHorizonTabs(ScreenContext& context, QWidget* parent)
    : QFrame(parent),
      tabs_(new QTabBar(this)),
      pane_(new CZuviListPane(context, NumberedColumns("Key Result Areas * Must Outcomes", velm::CellClick::RichEdit),
                              {}, this)) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  tabs_->setObjectName(QStringLiteral("tab1111"));
  tabs_->setExpanding(false);
  for (const char* title : {"30 Day", "90 Day", "6 Month", "1 Year"}) tabs_->addTab(QString::fromLatin1(title));
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    // Qt passes -1 for a click beside the tabs.
    if (index < 0) return;
    tabs_->setCurrentIndex(index);
    // Index and horizon differ by k30Day: with horizons 1 to 4, the "6 Month" tab at index 2 is
    // reported as 3.
    if (onTabChosen) onTabChosen(k30Day + index);
  });
  pane_->Create(QRect(), this);
  pane_->setObjectName(QStringLiteral("kraPane"));
}

void CHorizonTabs::ShowTab(int horizon) {
  // Keeps listeners on the bar from taking this for a change made by the user.
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(horizon - k30Day);
}

void CHorizonTabs::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const QRect inside = contentsRect();
  const int tabHeight = tabs_->sizeHint().height();
  tabs_->setGeometry(inside.left(), inside.top(), inside.width(), tabHeight);
  pane_->setGeometry(inside.left(), inside.top() + tabHeight, inside.width(), inside.height() - tabHeight);
}
