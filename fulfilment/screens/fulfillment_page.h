#pragma once

#include <QWidget>

#include "framework/screen_view.h"
#include "fulfilment/screens/fulfillment_panes.h"

// A page of the More Fulfillment section: boxes of the chosen master
// category and, hidden, the pane that prints the page. Its pages are
// headed "More Fulfillment " and the start of the category's name, and
// have no footer.
class CFulfillmentPage : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  std::vector<PrintSection> PrintedSections() override;

 protected:
  CFulfillmentPage(ScreenContext& context, int printMarker, QWidget* parent);
  void SetPrintPane(CRecordPane<CLifePlanSelection>* pane) { print_ = pane; }
  CRecordPane<CLifePlanSelection>* printPane() const { return print_; }

 private:
  ScreenContext& context_;
  int printMarker_;
  CRecordPane<CLifePlanSelection>* print_ = nullptr;
};
