#pragma once

#include <QStringList>

#include "framework/text_measurer.h"

namespace velm::test {

// Lines of a known height: 10 pixels for screen fonts, 100 units for the
// printer's (pixel sizes of 100 and more); every character is half a line
// wide, and each paragraph wraps on its own.
class FixedMeasurer : public TextMeasurer {
 public:
  static int LineHeightFor(const QFont& font) { return font.pixelSize() >= 100 ? 100 : 10; }

  int TextHeight(const QFont& font, const QString& text, int width) const override {
    const int line = LineHeightFor(font);
    const int perLine = std::max(1, width / (line / 2));
    int lines = 0;
    for (const QString& paragraph : ToDisplayText(text).split(QLatin1Char('\n'))) {
      lines += std::max<int>(1, (paragraph.size() + perLine - 1) / perLine);
    }
    return lines * line;
  }
};

}  // namespace velm::test
