/*
 * Lays the items of several columns out over printed pages, then replays single pages for drawing.
 * The constructor runs LayOutColumn over the columns again until no entry of boundaries_ moves,
 * and LayOutColumn chains RunPage calls, each resuming where the last one stopped. The starts it
 * records let PrintPage run one page alone with a drawer. Since y grows upwards, heights and gaps
 * are negative and a lower place has a smaller y.
 */
#include "framework/page_flow.h"

#include <algorithm>

namespace {

constexpr int kItemGap = -10;
constexpr int kHeaderGap = -20;
constexpr int kLineGap = -10;
// Boundaries settle in two or three passes; this only guards a pane whose
// answers change between passes.
constexpr int kMaxLevellingPasses = 100;

}  // namespace

PageFlow::PageFlow(const Source& source, int columns, int top, int bottom)
    : top_(top),
      bottom_(bottom),
      sections_(std::max(0, source.sectionCount())),
      boundaries_(static_cast<std::size_t>(sections_) + 1),
      starts_(static_cast<std::size_t>(std::max(0, columns))),
      ranges_(starts_.size()) {
  for (int pass = 0; pass < kMaxLevellingPasses; ++pass) {
    const std::vector<Boundary> before = boundaries_;
    // A column sees the boundaries moved by columns before it, but not those of later ones, hence
    // further passes. If column 0 ends section 0 at -500 and column 1 at -800, column 0 starts
    // section 1 from -800 only in the next pass.
    for (int c = 0; c < columnCount(); ++c) LayOutColumn(source, c);
    if (boundaries_ == before) break;
  }
  for (const auto& pages : starts_) pageCount_ = std::max(pageCount_, static_cast<int>(pages.size()));
}

PageRange PageFlow::Range(int c, int page) const {
  if (c < 0 || c >= columnCount() || page < 1) return {};
  const std::vector<PageRange>& pages = ranges_[c];
  if (page <= static_cast<int>(pages.size())) return pages[page - 1];
  // LayOutColumn records at least one page per column, so back() exists. The result is an empty
  // range: after a last item 7 it gives first 8 and last 7.
  const PageRange& last = pages.back();
  return {last.lastSection, last.lastItem + 1, last.lastSection, last.lastItem, 0};
}

void PageFlow::PrintPage(const Source& source, int c, int page, Drawer& drawer) {
  if (c < 0 || c >= columnCount() || page < 1 || page > static_cast<int>(starts_[c].size())) return;
  RunPage(source, c, page, starts_[c][page - 1], &drawer, nullptr);
}

void PageFlow::LayOutColumn(const Source& source, int c) {
  std::vector<Resume>& starts = starts_[c];
  std::vector<PageRange>& ranges = ranges_[c];
  starts.clear();
  ranges.clear();
  std::optional<Resume> next = Resume{};
  while (next) {
    const Resume from = *next;
    starts.push_back(from);
    // lastItem starts one before the first, so a page on which nothing is placed reads as empty.
    PageRange range{from.section, from.item, from.section, from.item - 1, 0};
    next = RunPage(source, c, static_cast<int>(starts.size()), from, nullptr, &range);
    ranges.push_back(range);
    // A page that took nothing (a header taller than the page) never will.
    if (next == from) break;
  }
}

std::optional<PageFlow::Resume> PageFlow::RunPage(const Source& source, int c, int page, const Resume& from,
                                                  Drawer* drawer, PageRange* range) {
  const int pageHeight = bottom_ - top_;
  const int bar = source.sectionBarHeight;
  int y = top_;
  int consumed = from.consumed;
  int firstItem = from.item;
  for (int s = from.section; s < sections_; ++s) {
    if (s > 0 && boundaries_[s].page == page) y = boundaries_[s].y + source.sectionFooterHeight(s - 1);
    if (firstItem == 0 && consumed == 0) {
      const int header = source.sectionHeaderHeight(s);
      y += header;
      if (header != 0) y += kHeaderGap;
      if (drawer) drawer->SectionStart(s, y);
      y += source.sectionBars ? -bar : kLineGap;
    }
    int t = y;
    const int count = source.itemCount(s, c);
    for (int i = firstItem; i < count; ++i) {
      const bool firstOfPage = s == from.section && i == from.item;
      const int height = source.itemHeight(s, c, i);
      // An item taller than a page begins a page of its own.
      if (height < pageHeight && i != firstItem) return Resume{s, i, 0};
      const int rest = height - consumed;
      // Only the first item of a page may be split; a later one moves on whole when it and its gap
      // pass the foot. With bottom_ -10000, t -9700 and rest -300 the sum is -10010, so it moves.
      if ((!firstOfPage && t + rest + kItemGap < bottom_) || t <= bottom_) return Resume{s, i, consumed};
      // With top_ 0 and bottom_ -10000, a first item of -12000 at t -10 gets -9990 here; the next
      // page resumes with consumed -9990 and places the remaining -2010.
      const int placed = t + rest >= bottom_ ? rest : bottom_ - t;
      const Boundary& end = boundaries_[s + 1];
      if (drawer && (end.page != page || t > end.y)) drawer->Item({s, i, t, placed, consumed});
      if (range) {
        range->lastSection = s;
        range->lastItem = i;
        range->usedHeight = std::min(range->usedHeight, t + placed - top_);
      }
      t += placed;
      y += placed + kItemGap;
      if (placed != rest) return Resume{s, i, consumed + placed};
      consumed = 0;
    }
    firstItem = 0;
    if (count == 0) y += source.lineHeight(s, c);
    Boundary& end = boundaries_[s + 1];
    if (drawer) {
      if (end.page == page) {
        drawer->SectionEnd(s, end.y);
        y = end.y;
      } else {
        y = bottom_;
      }
      continue;
    }
    if (end.page > page) {
      y = bottom_;  // this column waits for the others
      continue;
    }
    if (source.sectionBars) y -= bar;
    // Takes a later page or a lower y and never moves back up, which lets the passes come to rest.
    if (end.page != page || end.y > y) end = Boundary{page, y};
    y += source.sectionFooterHeight(s);
  }
  return std::nullopt;
}
