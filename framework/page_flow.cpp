#include "framework/page_flow.h"

#include <algorithm>

namespace {

constexpr int kItemGap = -10;
constexpr int kHeaderGap = -20;
// Guards against a page that can never take its first item (a section
// header taller than the page) and against boundaries that never settle.
constexpr int kMaxFlowPages = 999;
constexpr int kMaxLevellingPasses = 100;

}  // namespace

int PageFlow::Level(int columns) {
  boundaries_.fill(Boundary{});
  int pages = 0;
  for (int pass = 0; pass < kMaxLevellingPasses; ++pass) {
    const auto before = boundaries_;
    pages = 0;
    for (int c = 0; c < columns; ++c) pages = std::max(pages, Run(c, 0, nullptr));
    if (boundaries_ == before) break;
  }
  return pages;
}

void PageFlow::PrintPage(int c, int page, Drawer& drawer) { Run(c, page, &drawer); }

// One run of the flow for column c. With a drawer it only reads the
// boundaries and draws page printPage; without, it moves the boundaries down.
int PageFlow::Run(int c, int printPage, Drawer* drawer) {
  const int sections = std::min(source_.sectionCount(), kMaxSections);
  const int height = bottom_ - top_;
  const int bar = source_.sectionBarHeight;
  int page = 0;
  int resumeSection = 0;
  int resumeItem = 0;
  int consumed = 0;
  bool tall = false;
  bool newPage = true;
  while (newPage && page < kMaxFlowPages) {
    newPage = false;
    ++page;
    if (drawer && page > printPage) break;
    const bool drawing = drawer && page == printPage;
    int y = top_;
    for (int s = resumeSection; s < sections && !newPage; ++s) {
      if (s > 0 && boundaries_[s].page == page) y = boundaries_[s].y + source_.sectionFooterHeight(s - 1);
      if (resumeItem == 0 && !tall) {
        const int header = source_.sectionHeaderHeight(s);
        y += header;
        if (header != 0) y += kHeaderGap;
        if (drawing) drawer->SectionStart(s, y);
        y -= source_.sectionBars ? bar : 10;
      }
      int t = y;
      const int count = source_.itemCount(s, c);
      for (int i = resumeItem; i < count; ++i) {
        int h = source_.itemHeight(s, c, i);
        if (h < height) {
          if (i != resumeItem) {
            tall = true;
            consumed = 0;
            resumeSection = s;
            resumeItem = i;
            newPage = true;
            break;
          }
          if (consumed <= h) {
            tall = false;
            continue;
          }
          h -= consumed;
          if (h < height) {
            consumed += height;
            tall = true;
          } else {
            consumed = 0;
            tall = false;
          }
        } else {
          consumed = 0;
          tall = false;
        }
        const bool firstOfPage = i == resumeItem && s == resumeSection;
        if ((t + h + kItemGap < bottom_ && !firstOfPage) || t <= bottom_) {
          resumeSection = s;
          resumeItem = i;
          newPage = true;
          break;
        }
        const int m = t + h >= bottom_ ? h : bottom_ - t;
        if (drawing) {
          const Boundary& end = boundaries_[s + 1];
          if (end.page != page || t > end.y) drawer->Item(s, i, t, m);
        }
        t += m;
        y += m + kItemGap;
      }
      if (newPage) break;
      resumeItem = 0;
      if (count == 0) y += source_.lineHeight(s, c);
      Boundary& end = boundaries_[s + 1];
      if (drawer) {
        if (end.page == page) {
          if (drawing) drawer->SectionEnd(s, end.y);
          y = end.y;
        } else {
          y = bottom_;
        }
        continue;
      }
      if (end.page > page) {
        y = bottom_;
        continue;
      }
      if (source_.sectionBars) y -= bar;
      if (end.page != page || end.y > y) end = Boundary{page, y};
      y += source_.sectionFooterHeight(s);
    }
  }
  return page;
}
