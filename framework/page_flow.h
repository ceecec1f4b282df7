#pragma once

#include <array>
#include <functional>

// How the columns of a printed pane run down the pages: items flow from page
// to page and every section starts level across columns, below the lowest
// end of the section before. Values are 1/1000 inch with y upwards.
class PageFlow {
 public:
  static constexpr int kMaxSections = 998;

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

  // What a printing run draws on its page.
  struct Drawer {
    virtual ~Drawer() = default;
    // y is the section's top after its header gap.
    virtual void SectionStart(int s, int y) = 0;
    virtual void Item(int s, int i, int top, int height) = 0;
    // boundaryY is the lowest end of the section on this page.
    virtual void SectionEnd(int s, int boundaryY) = 0;
  };

  PageFlow(const Source& source, int top, int bottom) : source_(source), top_(top), bottom_(bottom) {}

  // Runs every column until the section boundaries settle; the highest page
  // any column reached.
  int Level(int columns);
  // Runs column c over pages 1..page, drawing only that page.
  void PrintPage(int c, int page, Drawer& drawer);

 private:
  struct Boundary {
    int page = 0;
    int y = 0;
    bool operator==(const Boundary&) const = default;
  };

  int Run(int c, int printPage, Drawer* drawer);

  const Source& source_;
  int top_;
  int bottom_;
  std::array<Boundary, kMaxSections + 1> boundaries_{};
};
