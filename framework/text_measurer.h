#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <functional>
#include <map>

// The height of a word-wrapped text in a font at a width, in the font's own
// units (pixels on screen, 1/1000 inch for the printer fonts). Layout and
// pagination measure through the one measurer in use, so tests can fix it.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int TextHeight(const QFont& font, const QString& text, int width) const = 0;
};

const TextMeasurer& GetTextMeasurer();

// Installs a measurer for its scope and forgets every cached line height
// on the way in and out.
class ScopedTextMeasurer {
 public:
  explicit ScopedTextMeasurer(const TextMeasurer& measurer);
  ~ScopedTextMeasurer();
  ScopedTextMeasurer(const ScopedTextMeasurer&) = delete;
  ScopedTextMeasurer& operator=(const ScopedTextMeasurer&) = delete;

 private:
  const TextMeasurer* previous_;
};

// The line heights of one screen font, measured on first use.
struct FontLines {
  int pane = 0;
  int grid = 0;  // the grid's one-line height for its measuring
};

// Program-wide line heights. Screen lines are kept by font: panes in the
// large explanation font sit beside panes in the cell font, and one pane's
// line must not set the other's row heights.
struct LineHeightCache {
  std::map<QString, FontLines> screenLines;  // by QFont::key(); entries never move
  int panePrinterLine = 0;                   // once per run
  int gridPrinterLine = 0;
};
LineHeightCache& LineHeights();
void ForgetLineHeights();

// A font's entry in the line heights, found once rather than by a key built
// at every height asked; found again after the heights are forgotten.
class FontLinesRef {
 public:
  explicit FontLinesRef(const QFont& font) { Resolve(font); }
  void Resolve(const QFont& font);
  FontLines& Get();

 private:
  QString key_;
  FontLines* lines_ = nullptr;
  int generation_ = -1;
};

// Measured heights by width and text, so a layout measures only texts it has
// not seen. Heights not asked for during a whole round (a full layout) are
// forgotten at the end of the next, which bounds the cache by the texts shown;
// the others stay where they are, so a full layout of unchanged texts finds
// each at its first look.
class TextHeightCache {
 public:
  int Height(int width, const QString& text, const std::function<int()>& measure);
  void NewRound();
  void Clear();

 private:
  using Key = std::pair<int, QString>;
  struct Entry {
    int height = 0;
    int round = 0;  // the last round that asked for it
  };
  QHash<Key, Entry> heights_;
  int round_ = 0;
  int measurerGeneration_ = -1;
};

// Model texts keep CR LF; Qt lays out LF.
QString ToDisplayText(const QString& text);
// What a cell shows of its text: a stored rich text as its plain text.
QString PlainCellText(const QString& text);
