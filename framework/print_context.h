#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "framework/win_rect.h"

class QPainter;
class QPagedPaintDevice;

// The paper of a print job, set by the view before every job: page height and
// width in 1/1000 inch, left margin in inches.
struct PaperFormat {
  float pageHeight = 9562.5f;
  float pageWidth = 5999.9995f;
  float leftMargin = 1.25f;
};
inline constexpr double kTopMarginInches = 0.71875;
void SetPaperFormat(const PaperFormat& format);
const PaperFormat& GetPaperFormat();

// The two fonts of a page header's small capitals.
struct SmallCapitalFonts {
  QFont capital;
  QFont small;
};

// What all printed pages share: fonts, the page frame, heading bars and the
// section marker of each page. Coordinates are 1/1000 inch with y upwards;
// the painter is set up by BeginPrinterPage (y downwards) and every drawing
// here turns y-up rectangles into painter rectangles so text stays upright.
class CPrintContext {
 public:
  static constexpr int kDrawPageHeader = 1;
  static constexpr int kDrawPageFooter = 2;

  CPrintContext();

  void CreateFonts();
  int GetCurrentPage() const { return currentPage_ > 0 ? currentPage_ : 1; }
  void SetPageMarker(int page, int marker);
  int GetPageMarker() const;
  int GetPageInSection() const;
  int GetPrintKind() const { return printKind_; }
  void SetPrintKind(int kind) { printKind_ = kind; }
  // The pages a pane may print in one job: 19, unless the user chose a page
  // range, which may reach any page.
  static constexpr int kPagesAtATime = 19;
  int GetPageLimit() const { return pageLimit_; }
  void SetPageLimit(int pages) { pageLimit_ = pages; }

  void GetPageRect(WinRect* out) const;
  void GetContentRect(WinRect* out, const WinRect& rect) const;
  void DrawFrame(const WinRect& rect);
  // Upper-cases text in place, as the heading shows it.
  void DrawHeadingBar(QString& text, const WinRect& rect);
  void DrawPageHeader(const QString& title, const QString& right, bool shorten);
  void DrawPageFooter();

  // The painter and page number of the page being printed (the device
  // context and print information); 0 means no print information.
  void SetPrinter(QPainter* painter, int currentPage);
  QPainter* GetPainter() const { return painter_; }
  int decoration() const { return decoration_; }
  void SetDecoration(int switches) { decoration_ = switches; }

  const QFont& cellFont() const { return cellFont_; }

  // W and H of the paper, truncated to whole units.
  static int PageWidth();
  static int PageHeight();

 private:
  void DrawSmallCapitals(const QString& text, int edge, bool fromRight, const SmallCapitalFonts& fonts);
  QFont HeadingFontFor(const QString& text, int width) const;

  QFont titleCapitalFont_;
  QFont titleSmallFont_;
  QFont footerFont_;
  int printKind_ = 0;
  int pageLimit_ = kPagesAtATime;
  // The section code of every page marked so far (index 0 unused); a page
  // beyond them has none (-1).
  std::vector<int> pageMarkers_;
  QFont cellFont_;
  QFont headingFont_;
  QPainter* painter_ = nullptr;
  int currentPage_ = 0;
  int decoration_ = kDrawPageHeader | kDrawPageFooter;
  bool fontsCreated_ = false;
};

// The right text of a page header as drawn: with shorten, more than 15
// characters become the first 15 and "...".
QString ShortenedHeaderText(const QString& right, bool shorten);

// Gives a painter on a printer or PDF page the 1/1000-inch transform whose
// origin is the paper format's left and top margin; the device's own origin
// must be the paper's corner (QPrinter::setFullPage, or no page margins).
void SetUpPrinterPainter(QPainter& painter, const QPagedPaintDevice& device);

// String-table text 9: the publisher's credit in the page footer.
QString PageFooterCredit();
