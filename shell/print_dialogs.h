#pragma once

class QPrinter;

// The printer dialogs a print job asks; the program shows Qt's, tests answer
// from a script.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // The print dialog: printer and page range; false when cancelled.
  virtual bool ChoosePrinter(QPrinter& printer) = 0;
  // File > Print Setup.
  virtual void SetUpPrinter(QPrinter& printer) = 0;
};

class QtPrintDialogs : public PrintDialogs {
 public:
  bool ChoosePrinter(QPrinter& printer) override;
  void SetUpPrinter(QPrinter& printer) override;
};
