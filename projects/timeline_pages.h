#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"

class CVELMProject;
struct Plan;

namespace velm {

// The project timeline as printed from the commit screens: a dark band,
// then the current project's blocks with the actions the document's action
// view shows (every action by day). Three layouts: the outcomes with their
// resources, four project weeks a page, one project week a page by day.
// Columns are those of project_print::PageColumns by id.
class TimelinePage : public GridModel {
 public:
  enum class Layout { Resources, FourWeeks, WeekByDay };

  // page: 0-based, the four weeks or the week the page shows.
  TimelinePage(Plan& plan, const CVELMProject& project, Layout layout, int page, int actionView)
      : plan_(plan), project_(project), layout_(layout), page_(page), actionView_(actionView) {}
  static std::vector<GridColumn> ResourcesColumns();

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;

 private:
  int ShownView() const;

  Plan& plan_;
  const CVELMProject& project_;
  Layout layout_;
  int page_;
  int actionView_;
};

}  // namespace velm
