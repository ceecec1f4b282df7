#pragma once

#include "fulfilment/screens/fulfillment_page.h"

// 801, "My Vision For Success" of the chosen master category: its vision
// and purpose, its roles beside "3 To Thrive", its resources beside its
// 1-Year goals. Printed, the whole page is one table.
class CVisionForSuccessScreen : public CFulfillmentPage {
  Q_OBJECT

 public:
  CVisionForSuccessScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CCategoryTextPane* vision_;
  CCategoryTextPane* purpose_;
  CCategoryListPane* roles_;
  CCategoryTextPane* thrive_;
  CCategoryListPane* resources_;
  CCategoryListPane* oneYear_;
};
