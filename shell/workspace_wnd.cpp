#include "shell/workspace_wnd.h"

#include <QPainter>
#include <array>

#include "shell/module_windows.h"
#include "shell/planner_notebook.h"
#include "shell/shell_pictures.h"

namespace {

// The groups with a content window of their own, in the order they are told
// the address (the notebook comes between the enterprise and decision maker).
constexpr std::array kOwnContentGroups{group::kZuvi,        group::kEnterprise,  group::kDecisionMaker,
                                       group::kOpportunity, group::kFulfillment, group::kDrivingForce};

constexpr std::array kBannerGroups{group::kDaily,      group::kWeekly,        group::kMonthly,
                                   group::kProject,    group::kJournal,       group::kCommunication,
                                   group::kZuvi,       group::kEnterprise,    group::kDecisionMaker,
                                   group::kOpportunity, group::kFulfillment,  group::kDrivingForce};

bool IsNotebookGroup(int group) { return group >= group::kDaily && group <= group::kCommunication; }

ScreenView* AsScreenView(QWidget* window) { return dynamic_cast<ScreenView*>(window); }

}  // namespace

CWorkspaceWnd::CWorkspaceWnd(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      homeScreen_(CreateHomeScreen(this)),
      notebook_(new CPlannerNotebook(context, this)),
      background_(ShellPicture(picture::kWorkspaceBackground)) {
  setObjectName("workspace");
  homeScreen_->hide();
  notebook_->hide();
  for (const int group : kOwnContentGroups) {
    QWidget* content = CreateContentWindow(group, context, this);
    content->hide();
    contents_.emplace(group, content);
  }
  for (const int group : kBannerGroups) {
    QWidget* banner = CreateBanner(group, context, this);
    banner->hide();
    banners_.emplace(group, banner);
  }
}

QWidget* CWorkspaceWnd::contentWindow(int group) const {
  if (IsNotebookGroup(group)) return notebook_;
  const auto found = contents_.find(group);
  return found == contents_.end() ? nullptr : found->second;
}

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
  AsScreenView(contents_.at(group::kZuvi))->SetView(group, screen, date);
  AsScreenView(contents_.at(group::kEnterprise))->SetView(group, screen, date);
  notebook_->SetView(group, screen, date);
  for (const int contentGroup : {group::kDecisionMaker, group::kOpportunity, group::kFulfillment,
                                 group::kDrivingForce}) {
    AsScreenView(contents_.at(contentGroup))->SetView(group, screen, date);
  }
}

void CWorkspaceWnd::ShowGroup(int group) {
  if (QWidget* previous = banner(group_)) previous->hide();
  if (group_ == group::kHome) {
    homeScreen_->hide();
    banners_.at(group::kMonthly)->hide();
  }
  const bool known = group == group::kHome || IsNotebookGroup(group) || contents_.count(group) > 0;
  if (!known) return;
  notebook_->setVisible(IsNotebookGroup(group));
  for (const auto& [contentGroup, content] : contents_) content->setVisible(contentGroup == group);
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

void CWorkspaceWnd::SetScreenFont(const QFont& font) {
  notebook_->SetScreenFont(font);
  for (const int group : kOwnContentGroups) AsScreenView(contents_.at(group))->SetScreenFont(font);
}

ScreenView* CWorkspaceWnd::PrintingWindow() const {
  const auto found = contents_.find(group_);
  return found == contents_.end() ? notebook_ : AsScreenView(found->second);
}

int CWorkspaceWnd::GetPageCount(CPrintContext& context) { return PrintingWindow()->GetPageCount(context); }

void CWorkspaceWnd::PrintPage(CPrintContext& context) { PrintingWindow()->PrintPage(context); }

void CWorkspaceWnd::resizeEvent(QResizeEvent*) {
  homeScreen_->setGeometry(0, 0, width(), height());
  const QRect page(kInset, kBannerHeight, width() - 2 * kInset, height() - kBannerHeight - kInset);
  notebook_->setGeometry(page);
  for (const auto& [group, content] : contents_) content->setGeometry(page);
  for (const auto& [group, banner] : banners_) banner->setGeometry(0, 0, width(), kBannerHeight);
}

void CWorkspaceWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawTiledPixmap(rect(), background_);
}
