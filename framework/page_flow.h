#pragma once

#include <functional>
#include <optional>
#include <vector>

// One page of one printed column: the first item on it, the last item placed
// on it (before the first when nothing is) and the height it uses (0 or
// negative).
struct PageRange {
  int firstSection = 0;
  int firstItem = 0;
  int lastSection = 0;
  int lastItem = 0;
  int usedHeight = 0;
  bool operator==(const PageRange&) const = default;
};

// How the columns of a printed pane run down the pages: items flow from page
// to page and every section starts level across columns, below the lowest
// end of the section before. An item too tall for the room left continues on
// the next page. Values are 1/1000 inch with y upwards.
//
// The flow is laid out once; printing a page then starts where that page
// begins, so a print job costs no more per page as the pane grows.
class PageFlow {
 public:
  // What the flow asks of the printed pane.
  struct Source {
    std::function<int()> sectionCount;
    std::function<int(int s, int c)> itemCount;
    std::function<int(int s, int c, int i)> itemHeight;
    std::function<int(int s)> sectionHeaderHeight;
    std::function<int(int s)> sectionFooterHeight;
    std::function<int(int s, int c)> lineHeight;
    bool sectionBars = false;
    int sectionBarHeight = 0;
  };

  // The part of an item that falls on a page: from top down by height.
  // shown is the part printed on earlier pages (0 or negative), so the
  // item's own top lies at top - shown.
  struct PlacedItem {
    int section = 0;
    int item = 0;
    int top = 0;
    int height = 0;
    int shown = 0;
  };

  // What a printing run draws on its page.
  struct Drawer {
    virtual ~Drawer() = default;
    // y is the section's top after its header gap.
    virtual void SectionStart(int s, int y) = 0;
    virtual void Item(const PlacedItem& placed) = 0;
    // boundaryY is the lowest end of the section on this page.
    virtual void SectionEnd(int s, int boundaryY) = 0;
  };

  // Lays columns 0..columns-1 out over pages whose content runs from top
  // down to bottom, until the section boundaries settle.
  PageFlow(const Source& source, int columns, int top, int bottom);

  int PageCount() const { return pageCount_; }
  int top() const { return top_; }
  int bottom() const { return bottom_; }
  int columnCount() const { return static_cast<int>(starts_.size()); }
  // page counts from 1; a page the column does not reach holds nothing.
  PageRange Range(int c, int page) const;
  // Draws the part of column c on the page; source gives the same answers
  // the flow was laid out with.
  void PrintPage(const Source& source, int c, int page, Drawer& drawer);

 private:
  // Where a column's page begins: inside which item of which section, and
  // how much of that item earlier pages printed.
  struct Resume {
    int section = 0;
    int item = 0;
    int consumed = 0;
    bool operator==(const Resume&) const = default;
  };
  struct Boundary {
    int page = 0;
    int y = 0;
    bool operator==(const Boundary&) const = default;
  };

  void LayOutColumn(const Source& source, int c);
  // One page of column c from `from`; where the next page resumes, or
  // nothing when the column has ended. Without a drawer it moves the
  // section boundaries down; with one it only reads them.
  std::optional<Resume> RunPage(const Source& source, int c, int page, const Resume& from, Drawer* drawer,
                                PageRange* range);

  int top_;
  int bottom_;
  int sections_;
  int pageCount_ = 0;
  // Entry k: the page and lowest y at which section k - 1 ended.
  std::vector<Boundary> boundaries_;
  std::vector<std::vector<Resume>> starts_;     // per column, per page
  std::vector<std::vector<PageRange>> ranges_;  // per column, per page
};
