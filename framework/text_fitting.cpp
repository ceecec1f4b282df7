/*
 * Shortens a caption by trying ever longer prefixes with "..." until one is too wide.
 */
#include "framework/text_fitting.h"

#include <QFontMetrics>

QString FitTextToWidth(const QString& text, int width, const std::function<int(const QString&)>& textWidth) {
  if (textWidth(text) < width) return text;
  QString fitted = text;
  // At 10 units a character and width 60, "abcdefgh" passes "abc..." (60), stops at "abcd..." (70)
  // and returns "abc...".
  for (int length = 1; length < text.size(); ++length) {
    const QString candidate = text.left(length) + QStringLiteral("...");
    if (textWidth(candidate) > width) return fitted;
    fitted = candidate;
  }
  return text;
}

QString FitTextToWidth(const QString& text, int width, const QFontMetrics& metrics) {
  return FitTextToWidth(text, width, [&metrics](const QString& candidate) {
    return metrics.horizontalAdvance(candidate);
  });
}
