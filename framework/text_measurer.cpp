#include "framework/text_measurer.h"

#include <QFontMetrics>

namespace {

class FontMetricsMeasurer : public TextMeasurer {
 public:
  int TextHeight(const QFont& font, const QString& text, int width) const override {
    const QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, ToDisplayText(text)).height();
  }
};

const FontMetricsMeasurer fontMetricsMeasurer;
const TextMeasurer* measurer = &fontMetricsMeasurer;
LineHeightCache lineHeights;

}  // namespace

const TextMeasurer& GetTextMeasurer() { return *measurer; }

ScopedTextMeasurer::ScopedTextMeasurer(const TextMeasurer& replacement) : previous_(measurer) {
  measurer = &replacement;
  ForgetLineHeights();
}

ScopedTextMeasurer::~ScopedTextMeasurer() {
  measurer = previous_;
  ForgetLineHeights();
}

LineHeightCache& LineHeights() { return lineHeights; }
void ForgetLineHeights() { lineHeights = LineHeightCache{}; }

QString ToDisplayText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}
