#pragma once

#include <array>

#include "fulfilment/screens/fulfillment_page.h"

// 802: the chosen master category's goals for the four quarters, two over
// two. Printed, they stand side by side.
class CQuarterlyGoalsScreen : public CFulfillmentPage {
  Q_OBJECT

 public:
  CQuarterlyGoalsScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::array<CCategoryListPane*, 4> quarters_;
};
