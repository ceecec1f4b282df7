#include "shell/workspace_wnd.h"

#include <QPaintEvent>
#include <QPainter>
#include <array>

#include "shell/module_windows.h"
#include "shell/planner_notebook.h"
#include "shell/shell_pictures.h"

namespace {

// The groups with a content window, in the order they are told the address;
// the notebook, under the daily group, holds groups 1 to 6.
constexpr int kNotebook = group::kDaily;
const std::vector<int> kContentOrder{group::kZuvi,        group::kEnterprise,  kNotebook,
                                     group::kDecisionMaker, group::kOpportunity, group::kFulfillment,
                                     group::kDrivingForce};

constexpr std::array kBannerGroups{group::kDaily,      group::kWeekly,        group::kMonthly,
                                   group::kProject,    group::kJournal,       group::kCommunication,
                                   group::kZuvi,       group::kEnterprise,    group::kDecisionMaker,
                                   group::kOpportunity, group::kFulfillment,  group::kDrivingForce};

bool IsNotebookGroup(int group) { return group >= group::kDaily && group <= group::kCommunication; }

int ContentKey(int group) { return IsNotebookGroup(group) ? kNotebook : group; }

ScreenView* AsScreenView(QWidget* window) { return dynamic_cast<ScreenView*>(window); }

}  // namespace

CWorkspaceWnd::CWorkspaceWnd(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      homeScreen_(CreateHomeScreen(this)),
      notebook_(new CPlannerNotebook(context, this)),
      contents_(kContentOrder,
                [this, &context](int group) {
                  return group == kNotebook ? notebook_ : CreateContentWindow(group, context, this);
                }),
      background_(ShellPicture(picture::kWorkspaceBackground)) {
  setObjectName("workspace");
  homeScreen_->hide();
  contents_.Get(kNotebook);
  for (const int group : kBannerGroups) {
    QWidget* banner = CreateBanner(group, context, this);
    banner->hide();
    banners_.emplace(group, banner);
  }
}

QWidget* CWorkspaceWnd::contentWindow(int group) { return contents_.Get(ContentKey(group)); }

QWidget* CWorkspaceWnd::contentWindowIfMade(int group) const { return contents_.Made(ContentKey(group)); }

QWidget* CWorkspaceWnd::banner(int group) const {
  const auto found = banners_.find(group);
  return found == banners_.end() ? nullptr : found->second;
}

void CWorkspaceWnd::SetView(int group, int screen, velm::Time date) {
  if (group != group_) ShowGroup(group);
  group_ = group;
  screen_ = screen;
  date_ = date;
  for (const int bannerGroup : kBannerGroups) AsScreenView(banners_.at(bannerGroup))->SetView(group, screen, date);
  contents_.SetView(group, screen, date);
}

void CWorkspaceWnd::ShowGroup(int group) {
  if (QWidget* previous = banner(group_)) previous->hide();
  if (group_ == group::kHome) {
    homeScreen_->hide();
    banners_.at(group::kMonthly)->hide();
  }
  const bool known = group == group::kHome || contents_.Holds(ContentKey(group));
  if (!known) return;
  contents_.ShowOnly(ContentKey(group));
  if (group == group::kHome) {
    homeScreen_->show();
  } else {
    banners_.at(group)->show();
  }
}

void CWorkspaceWnd::SetCurrentProject(int projectId) {
  currentProject_ = projectId;
  notebook_->SetCurrentProject(projectId);
}

void CWorkspaceWnd::SetScreenFont(const QFont& font) { contents_.SetScreenFont(font); }

ScreenView* CWorkspaceWnd::PrintingWindow() const {
  QWidget* shown = contents_.Made(ContentKey(group_));
  return shown ? AsScreenView(shown) : notebook_;
}

int CWorkspaceWnd::GetPageCount(CPrintContext& context) { return PrintingWindow()->GetPageCount(context); }

void CWorkspaceWnd::PrintPage(CPrintContext& context) { PrintingWindow()->PrintPage(context); }

void CWorkspaceWnd::resizeEvent(QResizeEvent*) {
  homeScreen_->setGeometry(0, 0, width(), height());
  const QRect page(kInset, kBannerHeight, width() - 2 * kInset, height() - kBannerHeight - kInset);
  contents_.SetGeometry(page);
  for (const auto& [group, banner] : banners_) banner->setGeometry(0, 0, width(), kBannerHeight);
}

void CWorkspaceWnd::paintEvent(QPaintEvent* event) {
  // Tile by tile: Qt hands a large tiled fill to worker threads, which the
  // first paint would have to start.
  QPainter painter(this);
  const QRect dirty = event->rect();
  const int width = background_.width();
  const int height = background_.height();
  if (width <= 0 || height <= 0) return;
  for (int y = dirty.top() / height * height; y <= dirty.bottom(); y += height) {
    for (int x = dirty.left() / width * width; x <= dirty.right(); x += width) painter.drawPixmap(x, y, background_);
  }
}
