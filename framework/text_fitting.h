#pragma once

#include <QString>
#include <functional>

class QFontMetrics;

// A caption that does not fit becomes its longest prefix followed by "..."
// that fits; `textWidth` measures a candidate in the caller's font.
QString FitTextToWidth(const QString& text, int width, const std::function<int(const QString&)>& textWidth);
QString FitTextToWidth(const QString& text, int width, const QFontMetrics& metrics);
