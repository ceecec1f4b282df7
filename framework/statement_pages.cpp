#include "framework/statement_pages.h"

#include <QPainter>
#include <algorithm>

#include "framework/print_context.h"

namespace {

bool IsBlank(QChar character) { return character == QLatin1Char(' ') || character == QLatin1Char('\t'); }

// Where a line may end within a paragraph: before each word after blanks,
// and at the paragraph's end.
std::vector<int> LineEnds(const QString& paragraph) {
  std::vector<int> ends;
  for (int k = 1; k < paragraph.size(); ++k) {
    if (IsBlank(paragraph[k - 1]) && !IsBlank(paragraph[k])) ends.push_back(k);
  }
  ends.push_back(static_cast<int>(paragraph.size()));
  return ends;
}

// The lines of one paragraph. Measured heights only grow with the text, so
// each line is found by searching for the longest piece that is still one
// line high: the piece up to a word if it fits, else a word too long for a
// line cut where it stops fitting.
std::vector<QString> WrapParagraph(const TextMeasurer& measurer, const QFont& font, const QString& paragraph,
                                   int width, int lineHeight) {
  if (paragraph.isEmpty()) return {QString()};
  std::vector<QString> lines;
  const std::vector<int> ends = LineEnds(paragraph);
  int start = 0;
  auto next = ends.begin();
  while (start < paragraph.size()) {
    const auto fits = [&](int end) { return measurer.TextHeight(font, paragraph.mid(start, end - start), width) <= lineHeight; };
    while (*next <= start) ++next;
    int end = 0;
    if (fits(*next)) {
      // Double the step until a word end no longer fits, then halve back.
      auto fitting = next;
      std::ptrdiff_t step = 1;
      while (ends.end() - fitting > step && fits(*(fitting + step))) {
        fitting += step;
        step *= 2;
      }
      auto beyond = std::min(fitting + step, ends.end());
      while (beyond - fitting > 1) {
        const auto middle = fitting + (beyond - fitting) / 2;
        (fits(*middle) ? fitting : beyond) = middle;
      }
      end = *fitting;
    } else {
      int low = start + 1;
      int high = *next;
      while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
      }
      end = low;
    }
    lines.push_back(paragraph.mid(start, end - start));
    start = end;
  }
  return lines;
}

}  // namespace

std::vector<StatementPage> PaginateStatement(const TextMeasurer& measurer, const QFont& font, const QString& text,
                                             int width, int pageHeight) {
  width = std::max(width, 1);
  const int lineHeight = std::max(1, measurer.TextHeight(font, QStringLiteral("X"), width));
  const int linesPerPage = std::max(1, pageHeight / lineHeight);
  std::vector<StatementPage> pages(1);
  if (text.isEmpty()) return pages;
  for (const QString& paragraph : ToDisplayText(text).split(QLatin1Char('\n'))) {
    for (QString& line : WrapParagraph(measurer, font, paragraph, width, lineHeight)) {
      if (static_cast<int>(pages.back().size()) == linesPerPage) pages.emplace_back();
      pages.back().push_back(std::move(line));
    }
  }
  return pages;
}

namespace {

constexpr int kTextMargin = 20;

WinRect TextArea(const CPrintContext& ctx) {
  WinRect page;
  ctx.GetPageRect(&page);
  WinRect content;
  ctx.GetContentRect(&content, page);
  content.left += kTextMargin;
  content.right -= kTextMargin;
  return content;
}

}  // namespace

int StatementPrint::Prepare(CPrintContext& ctx, const QString& text) {
  ctx.CreateFonts();
  const TextMeasurer& measurer = GetTextMeasurer();
  const WinRect area = TextArea(ctx);
  pages_ = PaginateStatement(measurer, ctx.cellFont(), text, area.Width(), -area.Height());
  lineHeight_ = std::max(1, measurer.TextHeight(ctx.cellFont(), QStringLiteral("X"), std::max(area.Width(), 1)));
  return static_cast<int>(pages_.size());
}

void StatementPrint::PrintPage(CPrintContext& ctx, QString title) const {
  QPainter* painter = ctx.GetPainter();
  if (!painter) return;
  WinRect page;
  ctx.GetPageRect(&page);
  ctx.DrawFrame(page);
  ctx.DrawHeadingBar(title, page);
  const std::size_t index = static_cast<std::size_t>(ctx.GetPageInSection() - 1);
  if (index >= pages_.size()) return;
  const WinRect area = TextArea(ctx);
  painter->save();
  painter->setFont(ctx.cellFont());
  painter->setPen(Qt::black);
  int top = area.top;
  for (const QString& line : pages_[index]) {
    painter->drawText(WinRect{area.left, top, area.right, top - lineHeight_}.ToPainter(),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line);
    top -= lineHeight_;
  }
  painter->restore();
}
