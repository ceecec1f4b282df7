/*
 * Holds the measures, fonts and page markers of a print job and draws the parts that pages share:
 * frames, heading bars, header and footer. The paper format is one value for the whole program,
 * and the page rectangles are worked out from it at each call, so it must be set before pages are
 * counted. CreateFonts comes before any text is drawn, and SetPrinter before each page. Without a
 * painter the drawing methods leave the page alone, so a context can also serve for measuring.
 */
#include "framework/print_context.h"

#include <QFontMetrics>
#include <algorithm>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "framework/colors.h"

namespace {

PaperFormat paperFormat;

constexpr int kHeaderBand = 748;
constexpr int kFooterBand = 249;
constexpr int kHeadingBarHeight = 249;
constexpr int kInset = 10;
constexpr int kTitleBaseline = 400;

// The height is in the painter's units, so under the transform of SetUpPrinterPainter a height of
// 300 is 0.3 inch on paper.
QFont MakeFont(const QString& family, int height, bool bold, QFont::StyleHint hint) {
  QFont font(family);
  font.setStyleHint(hint);
  font.setPixelSize(height);
  font.setBold(bold);
  return font;
}

// Restores the painter's font, pens and brush when a drawing step ends.
class PainterState {
 public:
  explicit PainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
  ~PainterState() { painter_.restore(); }
  PainterState(const PainterState&) = delete;
  PainterState& operator=(const PainterState&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace

void SetPaperFormat(const PaperFormat& format) { paperFormat = format; }
const PaperFormat& GetPaperFormat() { return paperFormat; }

CPrintContext::CPrintContext() = default;

void CPrintContext::CreateFonts() {
  // BeginPrinting calls this for every page and pane, so later calls return at once.
  if (fontsCreated_) return;
  titleCapitalFont_ = MakeFont(QStringLiteral("Times New Roman"), 300, false, QFont::Serif);
  titleSmallFont_ = MakeFont(QStringLiteral("Times New Roman"), 250, false, QFont::Serif);
  footerFont_ = MakeFont(QStringLiteral("Times New Roman"), 100, false, QFont::Serif);
  cellFont_ = MakeFont(QStringLiteral("Arial"), 120, false, QFont::SansSerif);
  headingFont_ = MakeFont(QStringLiteral("Times New Roman"), 125, true, QFont::Serif);
  fontsCreated_ = true;
}

// Every page keeps its code however long the job: a page without one would
// print with its header and footer only.
void CPrintContext::SetPageMarker(int page, int marker) {
  if (page < 0) return;
  // Pages skipped over by the resize get -1, meaning no section.
  if (static_cast<std::size_t>(page) >= pageMarkers_.size()) pageMarkers_.resize(page + 1, -1);
  pageMarkers_[page] = marker;
}

int CPrintContext::GetPageMarker() const {
  const auto page = static_cast<std::size_t>(GetCurrentPage());
  return page < pageMarkers_.size() ? pageMarkers_[page] : -1;
}

int CPrintContext::GetPageInSection() const {
  const int page = GetCurrentPage();
  const int marker = GetPageMarker();
  if (marker == -1) return page;
  // Relies on a section's pages being consecutive. With markers 5, 5, 7, 7 on pages 1 to 4, page 4
  // finds marker 7 first at index 3 and gives 4 - 3 + 1 = 2. The search starts after the unused
  // index 0.
  const auto first = std::find(pageMarkers_.begin() + 1, pageMarkers_.end(), marker);
  return page - static_cast<int>(first - pageMarkers_.begin()) + 1;
}

int CPrintContext::PageWidth() { return static_cast<int>(paperFormat.pageWidth); }
int CPrintContext::PageHeight() { return static_cast<int>(paperFormat.pageHeight); }

// With y upwards from the top margin, positions on the page are negative. The default paper
// truncates to 5999 by 9562, giving top -748 and bottom 249 - 9562 = -9313.
void CPrintContext::GetPageRect(WinRect* out) const {
  *out = WinRect{0, -kHeaderBand, PageWidth(), kFooterBand - PageHeight()};
}

// Leaves out the heading bar and an inset on every side: a rectangle with top -748 and bottom
// -9313 has its content between -1007 and -9303.
void CPrintContext::GetContentRect(WinRect* out, const WinRect& rect) const {
  *out = WinRect{rect.left + kInset, rect.top - kHeadingBarHeight - kInset, rect.right - kInset,
                  rect.bottom + kInset};
}

// The painter is borrowed, so the caller keeps it alive while the page is drawn.
void CPrintContext::SetPrinter(QPainter* painter, int currentPage) {
  painter_ = painter;
  currentPage_ = currentPage;
}

void CPrintContext::DrawFrame(const WinRect& rect) {
  if (!painter_) return;
  PainterState state(*painter_);
  // A pen of width 0 is cosmetic in Qt: one device pixel wide, whatever the transform's scale.
  painter_->setPen(QPen(Qt::black, 0));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(rect.ToPainter());
}

void CPrintContext::DrawHeadingBar(QString& text, const WinRect& rect) {
  // Done before the painter is checked, so the caller gets the upper-cased text even when nothing
  // is drawn.
  text = text.toUpper();
  if (!painter_) return;
  // For a top of -748 the bar runs from -758 to -987, which leaves 20 units above the content at
  // -1007.
  const WinRect bar{rect.left + kInset, rect.top - kInset, rect.right - kInset,
                     rect.top - kHeadingBarHeight + kInset};
  PainterState state(*painter_);
  painter_->fillRect(bar.ToPainter(), ToQColor(kPaletteGrey));
  painter_->setFont(HeadingFontFor(text, bar.Width() - 2 * kInset));
  painter_->setPen(Qt::white);
  painter_->drawText(bar.ToPainter(), Qt::AlignCenter | Qt::TextSingleLine, text);
}

// A title wider than a narrow column's bar ("LEV") is set smaller, whole.
QFont CPrintContext::HeadingFontFor(const QString& text, int width) const {
  const qreal wide = QFontMetricsF(headingFont_).horizontalAdvance(text);
  if (wide <= width || width <= 0) return headingFont_;
  QFont smaller = headingFont_;
  // Scaled in proportion and truncated, so that the text does not come out too wide: a 125 font
  // whose text takes 250 units in a room of 200 becomes 100. The size stays at least 1 because Qt
  // needs a pixel size above zero.
  smaller.setPixelSize(std::max(1, static_cast<int>(headingFont_.pixelSize() * width / wide)));
  return smaller;
}

QString ShortenedHeaderText(const QString& right, bool shorten) {
  if (shorten && right.size() > 15) return right.left(15) + QStringLiteral("...");
  return right;
}

namespace {

// Room kept between a page header's title and its right-hand text.
constexpr int kHeaderTextGap = 100;

// Adds up the same single-character advances that DrawSmallCapitals steps by, so the measured
// width is the drawn width. The two must change together.
int SmallCapitalsWidth(const QString& text, const SmallCapitalFonts& fonts) {
  int width = 0;
  for (const QChar character : text) {
    width += character.isUpper() ? QFontMetrics(fonts.capital).horizontalAdvance(character)
                                 : QFontMetrics(fonts.small).horizontalAdvance(QString(character).toUpper());
  }
  return width;
}

QFont ScaledFont(QFont font, double scale) {
  font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
  return font;
}

}  // namespace

// Small capitals on one baseline: capitals in the larger font, every other
// character upper-cased in the smaller one.
void CPrintContext::DrawSmallCapitals(const QString& text, int edge, bool fromRight, const SmallCapitalFonts& fonts) {
  // Text is aligned to the bottom of its box, so the smaller font, with less descent, would sit
  // lower. With descents of 65 and 54 the gap is 11: the small box ends at -389, the capital one
  // at -400, and both baselines lie at -335.
  const int descentGap = QFontMetrics(fonts.capital).descent() - QFontMetrics(fonts.small).descent();
  int x = edge;
  for (qsizetype n = 0; n < text.size(); ++n) {
    // From the right, the characters are taken last to first while x moves left, so the text ends
    // exactly at the edge and still reads forwards.
    const QChar character = text[fromRight ? text.size() - 1 - n : n];
    const bool capital = character.isUpper();
    const QFont& font = capital ? fonts.capital : fonts.small;
    const QString shown = capital ? QString(character) : QString(character).toUpper();
    const int width = QFontMetrics(font).horizontalAdvance(shown);
    const int left = fromRight ? x - width : x;
    const int bottom = capital ? -kTitleBaseline : descentGap - kTitleBaseline;
    painter_->setFont(font);
    painter_->drawText(WinRect{left, 0, left + width, bottom}.ToPainter(),
                       Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip, shown);
    x = fromRight ? x - width : x + width;
  }
}

// Texts too long to stand side by side shrink together rather than run into each other.
void CPrintContext::DrawPageHeader(const QString& title, const QString& right, bool shorten) {
  if (!painter_) return;
  PainterState state(*painter_);
  painter_->setPen(Qt::black);
  const QString rightText = ShortenedHeaderText(right, shorten);
  SmallCapitalFonts fonts{titleCapitalFont_, titleSmallFont_};
  const int needed = SmallCapitalsWidth(title, fonts) + kHeaderTextGap + SmallCapitalsWidth(rightText, fonts);
  // A title alone keeps its size, however long it is.
  if (!rightText.isEmpty() && needed > PageWidth()) {
    // When 7500 units are needed on a width of 5999, the scale is about 0.8 and the fonts of 300
    // and 250 become 239 and 199.
    const double scale = static_cast<double>(PageWidth()) / needed;
    fonts = {ScaledFont(fonts.capital, scale), ScaledFont(fonts.small, scale)};
  }
  DrawSmallCapitals(title, 0, false, fonts);
  DrawSmallCapitals(rightText, PageWidth(), true, fonts);
  painter_->fillRect(WinRect{0, -449, PageWidth(), -499}.ToPainter(), ToQColor(kPaletteBlack));
}

void CPrintContext::DrawPageFooter() {
  if (!painter_) return;
  PainterState state(*painter_);
  painter_->setFont(footerFont_);
  painter_->setPen(Qt::black);
  // The credit stands at the bottom of the band that GetPageRect keeps free below the panes.
  painter_->drawText(WinRect{0, kFooterBand - PageHeight(), PageWidth(), -PageHeight()}.ToPainter(),
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, PageFooterCredit());
}

QString PageFooterCredit() {
  return QStringLiteral("Velm Wendrel (TM) planning forms - Dalen Corvans Publishing - call 1-800-555-0199 for refills");
}

void SetUpPrinterPainter(QPainter& painter, const QPagedPaintDevice& device) {
  const double unitsPerInch = 1000.0;
  const double scaleX = device.logicalDpiX() / unitsPerInch;
  const double scaleY = device.logicalDpiY() / unitsPerInch;
  QTransform transform;
  // The shift comes before the scale, so it is in device dots: at 600 dots per inch a left margin
  // of 1.25 moves the origin by 750, and each unit then covers 0.6 dots.
  transform.translate(device.logicalDpiX() * static_cast<double>(paperFormat.leftMargin),
                      device.logicalDpiY() * kTopMarginInches);
  transform.scale(scaleX, scaleY);
  painter.setWorldTransform(transform);
}
