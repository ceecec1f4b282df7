/*
 * Supplies the text measurer in use and the caches that rest on its heights. Two counters tell the
 * caches when they are stale: one moves when line heights are forgotten, the other when the
 * measurer is replaced. The caches compare their own copy at the next request, so nobody has to
 * notify them. All of this is unguarded global state, for use from one thread.
 */
#include "framework/text_measurer.h"

#include <cmath>

#include "framework/cell_text_layout.h"
#include "platform/rtf_to_plain.h"

namespace {

// Measures the layout the grid draws.
class CellLayoutMeasurer : public TextMeasurer {
 public:
  int TextHeight(const QFont& font, const QString& text, int width) const override {
    // Rounded up so that the last line is not cut: 14.2 becomes 15.
    return static_cast<int>(std::ceil(CellTextLayout(ToDisplayText(text), font, width).Height()));
  }
};

const CellLayoutMeasurer cellLayoutMeasurer;
const TextMeasurer* measurer = &cellLayoutMeasurer;
LineHeightCache lineHeights;
// Changes whenever the line heights are forgotten.
int lineHeightsGeneration = 0;
// Changes with the measurer, so no cache keeps heights of another one.
int measurerGeneration = 0;

}  // namespace

const TextMeasurer& GetTextMeasurer() { return *measurer; }

ScopedTextMeasurer::ScopedTextMeasurer(const TextMeasurer& replacement) : previous_(measurer) {
  measurer = &replacement;
  ++measurerGeneration;
  ForgetLineHeights();
}

ScopedTextMeasurer::~ScopedTextMeasurer() {
  measurer = previous_;
  ++measurerGeneration;
  ForgetLineHeights();
}

LineHeightCache& LineHeights() { return lineHeights; }
// Replacing the cache destroys its map entries, so pointers held by a FontLinesRef must not be
// used again; the new generation makes Get look them up afresh.
void ForgetLineHeights() {
  lineHeights = LineHeightCache{};
  ++lineHeightsGeneration;
}

void FontLinesRef::Resolve(const QFont& font) {
  key_ = font.key();
  // The generation counts up from 0, so -1 matches none and forces a lookup for the new key.
  generation_ = -1;
}

FontLines& FontLinesRef::Get() {
  if (generation_ != lineHeightsGeneration) {
    // A font not seen before gets an entry of zeros here.
    lines_ = &lineHeights.screenLines[key_];
    generation_ = lineHeightsGeneration;
  }
  return *lines_;
}

QString ToDisplayText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

QString PlainCellText(const QString& text) {
  if (!text.startsWith(QStringLiteral("{\\rtf"))) return text;
  return QString::fromStdString(velm::RtfToPlainText(text.toStdString()));
}

int TextHeightCache::Height(int width, const QString& text, const std::function<int()>& measure) {
  if (measurerGeneration_ != measurerGeneration) {
    Clear();
    measurerGeneration_ = measurerGeneration;
  }
  Key key{width, text};
  if (const auto found = heights_.find(key); found != heights_.end()) {
    found->round = round_;
    return found->height;
  }
  const int height = measure();
  heights_.insert(std::move(key), {height, round_});
  return height;
}

void TextHeightCache::NewRound() {
  // An entry last asked for in round 3 survives the call that ends round 3 and is removed by the
  // one ending round 4, unless it was asked for again.
  heights_.removeIf([this](const QHash<Key, Entry>::iterator& entry) { return entry.value().round < round_; });
  ++round_;
}

void TextHeightCache::Clear() { heights_.clear(); }
