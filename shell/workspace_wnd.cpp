/*
 * Holds the home screen, the notebook, the other groups' content windows and the banners, and
 * shows those of the current group. Groups inside the notebook share one key, so contents_ treats
 * them as a single window. A new address first swaps the visible windows if the group changed,
 * then goes to the banners and to contents_. Page counts and printing are passed on to the current
 * group's content window.
 */
#include "shell/workspace_wnd.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "shell/group_table.h"
#include "shell/home_screen.h"
#include "shell/planner_notebook.h"
#include "shell/shell_pictures.h"

namespace {

// The notebook, under the daily group, holds groups 1 to 6.
constexpr int kNotebook = group::kDaily;

int ContentKey(int group) { return CPlannerNotebook::IsNotebookGroup(group) ? kNotebook : group; }

// The groups with a content window of their own or the notebook's, in the
// order they are told the address.
std::vector<int> ContentOrder() {
  std::vector<int> order;
  for (const GroupEntry& entry : GroupTable()) {
    const int key = ContentKey(entry.group);
    // A key keeps the place of its first entry: groups 1, 2 and 7 in the table would give
    // kNotebook, 7.
    if (std::find(order.begin(), order.end(), key) == order.end()) order.push_back(key);
  }
  return order;
}

ScreenView* AsScreenView(QWidget* window) { return dynamic_cast<ScreenView*>(window); }

}  // namespace

CWorkspaceWnd::CWorkspaceWnd(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      homeScreen_(new CHomeScreen(this)),
      notebook_(new CPlannerNotebook(context, this)),
      contents_(ContentOrder(),
                [this, &context](int group) -> QWidget* {
                  // notebook_ is declared before contents_ and so is already set when this runs.
                  if (group == kNotebook) return notebook_;
                  return CreateModuleWindow(group, context, this);
                }),
      background_(ShellPicture(picture::kWorkspaceBackground)) {
  setObjectName("workspace");
  homeScreen_->hide();
  contents_.Get(kNotebook);
  for (const GroupEntry& entry : GroupTable()) {
    QWidget* banner = CreateBanner(entry.group, context, this);
    // Qt would otherwise show the banner together with its parent.
    banner->hide();
    banners_.emplace_back(entry.group, banner);
  }
}

QWidget* CWorkspaceWnd::contentWindow(int group) { return contents_.Get(ContentKey(group)); }

QWidget* CWorkspaceWnd::contentWindowIfMade(int group) const { return contents_.Made(ContentKey(group)); }

// Notebook groups get their page's window, not the notebook itself. A window of another class
// gives nullptr.
CModuleWnd* CWorkspaceWnd::moduleWindow(int group) {
  QWidget* window = CPlannerNotebook::IsNotebookGroup(group) ? notebook_->moduleWindow(group) : contents_.Get(group);
  return qobject_cast<CModuleWnd*>(window);
}

QWidget* CWorkspaceWnd::banner(int group) const {
  const auto found =
      std::find_if(banners_.begin(), banners_.end(), [group](const auto& each) { return each.first == group; });
  return found == banners_.end() ? nullptr : found->second;
}

void CWorkspaceWnd::SetView(int group, int screen, velm::Time date) {
  // ShowGroup reads group_ as the group being left, so the new one is stored afterwards.
  if (group != group_) ShowGroup(group);
  group_ = group;
  screen_ = screen;
  date_ = date;
  for (const auto& [bannerGroup, banner] : banners_) AsScreenView(banner)->SetView(group, screen, date);
  contents_.SetView(group, screen, date);
}

void CWorkspaceWnd::ShowGroup(int group) {
  if (QWidget* previous = banner(group_)) previous->hide();
  if (group_ == group::kHome) {
    homeScreen_->hide();
    // Done before the new banner is shown, so going from home to the monthly group ends with this
    // banner visible.
    banner(group::kMonthly)->hide();
  }
  const bool known = group == group::kHome || contents_.Holds(ContentKey(group));
  // The previous banner is already hidden here, so callers should pass known groups, as
  // CVELMView::GoTo does.
  if (!known) return;
  contents_.ShowOnly(ContentKey(group));
  if (group == group::kHome) {
    homeScreen_->show();
  } else {
    banner(group)->show();
  }
}

void CWorkspaceWnd::SetScreenFont(const QFont& font) { contents_.SetScreenFont(font); }

ScreenView* CWorkspaceWnd::PrintingWindow() const {
  // Looks without making a window; if the group has none yet, the notebook is used.
  QWidget* shown = contents_.Made(ContentKey(group_));
  return shown ? AsScreenView(shown) : notebook_;
}

int CWorkspaceWnd::GetPageCount(CPrintContext& context) { return PrintingWindow()->GetPageCount(context); }

void CWorkspaceWnd::PrintPage(CPrintContext& context) { PrintingWindow()->PrintPage(context); }

void CWorkspaceWnd::resizeEvent(QResizeEvent*) {
  homeScreen_->setGeometry(0, 0, width(), height());
  // A workspace of 800 by 600 gives a page at (10, 55), 780 wide and 535 high.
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
  // A null picture has size 0, which the loops below would divide by.
  if (width <= 0 || height <= 0) return;
  // Starts at a whole multiple of the tile size, so partial repaints line up with what is already
  // there. For a tile 64 high and a dirty top of 150, the first row is drawn at 128.
  for (int y = dirty.top() / height * height; y <= dirty.bottom(); y += height) {
    for (int x = dirty.left() / width * width; x <= dirty.right(); x += width) painter.drawPixmap(x, y, background_);
  }
}
