/*
 * Builds a help panel from the pages compiled into the program as Qt resources under kRoot.
 * LoadHelpBook reads them into a HelpBook when the viewer is constructed; the tabs take their
 * lists from that book, while the browser loads the page itself from the same resources by URL.
 * List and tree items carry their target under Qt::UserRole, and the tree, the index, the search
 * and the screen lookup all end in ShowPage. The book has to be filled before the tabs are made,
 * because the contents and index tabs read it as they are built.
 */
#include "shell/help_viewer.h"

#include <QDirIterator>
#include <algorithm>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

namespace {

const QString kRoot = QStringLiteral(":/manual/");

// QFile takes a resource path that starts with ":", a URL needs the scheme "qrc:"; "a.html#b"
// becomes "qrc:/manual/a.html#b".
QString PageUrl(const QString& target) { return "qrc" + kRoot + target; }

// The list passed as parent owns the item, so clearing the list deletes it. LineOverList reads the
// target back from Qt::UserRole.
QListWidgetItem* TargetItem(const QString& text, const std::string& target, QListWidget* list) {
  auto* item = new QListWidgetItem(text, list);
  item->setData(Qt::UserRole, QString::fromStdString(target));
  return item;
}

}  // namespace

velm::help::HelpBook LoadHelpBook() {
  velm::help::HelpBook book;
  QDirIterator files(kRoot, QDir::Files, QDirIterator::Subdirectories);
  std::vector<QString> names;
  while (files.hasNext()) names.push_back(files.next());
  // The iterator promises no order; sorting gives the book the same page order on each run.
  std::sort(names.begin(), names.end());
  for (const QString& path : names) {
    // Names stay relative to kRoot with their subdirectory: ":/manual/img/a.png" becomes
    // "img/a.png".
    const std::string name = path.mid(kRoot.size()).toStdString();
    // The test minds case: a name ending in ".HTML" would be entered as a plain file and not
    // parsed.
    if (!path.endsWith(".html")) {
      book.AddFile(name);
      continue;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) book.AddPage(name, file.readAll().toStdString());
  }
  return book;
}

CHelpViewer::CHelpViewer(QWidget* parent)
    : QDockWidget(QStringLiteral("Velm Wendrel Help"), parent),
      book_(LoadHelpBook()),
      tabs_(new QTabWidget),
      browser_(new QTextBrowser) {
  // QMainWindow::saveState knows a dock by its object name, so renaming it would lose any saved
  // position.
  setObjectName("helpViewer");
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  tabs_->setObjectName("helpTabs");
  tabs_->addTab(MakeContentsTab(), QStringLiteral("Contents"));
  tabs_->addTab(MakeIndexTab(), QStringLiteral("Index"));
  tabs_->addTab(MakeSearchTab(), QStringLiteral("Search"));
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(false);
  QFile style(kRoot + "style.css");
  // A default style sheet works only on HTML loaded after it is set, so it goes in before ShowPage
  // can load a page.
  if (style.open(QIODevice::ReadOnly)) browser_->document()->setDefaultStyleSheet(QString::fromUtf8(style.readAll()));

  auto* back = new QPushButton(QStringLiteral("Back"));
  back->setObjectName("helpBack");
  // Back and Forward start disabled because there is no history yet; the browser's availability
  // signals switch them from then on.
  back->setEnabled(false);
  auto* forward = new QPushButton(QStringLiteral("Forward"));
  forward->setObjectName("helpForward");
  forward->setEnabled(false);
  auto* contents = new QPushButton(QStringLiteral("Contents"));
  contents->setObjectName("helpHome");
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(contents, &QPushButton::clicked, this, &CHelpViewer::ShowContents);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addWidget(contents);
  buttons->addStretch();

  auto* reader = new QWidget;
  auto* readerLayout = new QVBoxLayout(reader);
  readerLayout->setContentsMargins(0, 0, 0, 0);
  readerLayout->addLayout(buttons);
  readerLayout->addWidget(browser_);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(tabs_);
  splitter->addWidget(reader);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 3);
  setWidget(splitter);
}

QWidget* CHelpViewer::MakeContentsTab() {
  contents_ = new QTreeWidget;
  contents_->setObjectName("helpContents");
  contents_->setHeaderHidden(true);
  std::vector<QTreeWidgetItem*> parents;
  for (const velm::help::ContentsEntry& entry : book_.Contents()) {
    // parents holds the path from the outer list to the last item. Cutting it to the entry's depth
    // leaves just its ancestors: for depths 0, 1, 1, 0 the third entry drops the second and hangs
    // under the first, and the fourth empties the path and becomes a top item. An entry may be at
    // most one level deeper than the one before, or the path would be padded with null parents.
    parents.resize(static_cast<std::size_t>(entry.depth));
    QTreeWidgetItem* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
    item->setText(0, QString::fromStdString(entry.title));
    item->setData(0, Qt::UserRole, QString::fromStdString(entry.target));
    parents.push_back(item);
  }
  // Activation covers the Enter key, the click signal a single click where the platform's style
  // does not count that as activation.
  connect(contents_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ShowPage(item->data(0, Qt::UserRole).toString()); });
  connect(contents_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ShowPage(item->data(0, Qt::UserRole).toString()); });
  return contents_;
}

// A line to type into over the list it fills.
QWidget* CHelpViewer::LineOverList(QLineEdit* line, QListWidget* list) {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(line);
  layout->addWidget(list);
  const auto show = [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); };
  connect(list, &QListWidget::itemActivated, this, show);
  connect(list, &QListWidget::itemClicked, this, show);
  return tab;
}

QWidget* CHelpViewer::MakeIndexTab() {
  indexFilter_ = new QLineEdit;
  indexFilter_->setObjectName("helpIndexFilter");
  indexFilter_->setPlaceholderText(QStringLiteral("Type a term"));
  index_ = new QListWidget;
  index_->setObjectName("helpIndex");
  // index_ must exist by now, as FillIndex clears it. The first fill is made by hand because
  // textChanged comes only with an edit.
  FillIndex({});
  connect(indexFilter_, &QLineEdit::textChanged, this, &CHelpViewer::FillIndex);
  connect(indexFilter_, &QLineEdit::returnPressed, this, [this] {
    // Enter opens the first term that the filter has left; with none left it does nothing.
    if (index_->count() > 0) ShowPage(index_->item(0)->data(Qt::UserRole).toString());
  });
  return LineOverList(indexFilter_, index_);
}

QWidget* CHelpViewer::MakeSearchTab() {
  searchText_ = new QLineEdit;
  searchText_->setObjectName("helpSearchText");
  searchText_->setPlaceholderText(QStringLiteral("Words to find"));
  searchResults_ = new QListWidget;
  searchResults_->setObjectName("helpSearchResults");
  // Unlike the index, which is refilled at each keystroke, the search waits for Enter.
  connect(searchText_, &QLineEdit::returnPressed, this, [this] { FillSearchResults(searchText_->text()); });
  return LineOverList(searchText_, searchResults_);
}

void CHelpViewer::FillIndex(const QString& filter) {
  index_->clear();
  for (const velm::help::IndexEntry& entry : book_.Index(filter.toStdString())) {
    TargetItem(QString::fromStdString(entry.term) + QStringLiteral("  \u2014  ") + QString::fromStdString(entry.pageTitle),
               entry.target, index_);
  }
}

void CHelpViewer::FillSearchResults(const QString& query) {
  searchResults_->clear();
  const std::vector<velm::help::SearchHit> hits = book_.Search(query.toStdString());
  for (const velm::help::SearchHit& hit : hits) TargetItem(QString::fromStdString(hit.title), hit.target, searchResults_);
  // This item has no target, so a click on it hands ShowPage an empty string, which is ignored
  // there.
  if (hits.empty()) new QListWidgetItem(QStringLiteral("No page holds these words."), searchResults_);
}

void CHelpViewer::ShowContents() { ShowPage(QString::fromUtf8(velm::help::HelpBook::kContentsPage)); }

void CHelpViewer::ShowPage(const QString& target) {
  if (target.isEmpty()) return;
  // The dock may be closed or lie behind another in a tab group, so it is opened and brought
  // forward first.
  show();
  raise();
  browser_->setSource(QUrl(PageUrl(target)));
}

void CHelpViewer::ShowScreen(int group, int screen) {
  const std::optional<std::string> page = book_.PageOfScreen(group, screen);
  if (page) {
    ShowPage(QString::fromStdString(*page));
  } else {
    ShowContents();
  }
}

// The path of "qrc:/manual/a.html#b" is "/manual/a.html": it has no ":" and no anchor. Cutting one
// character less than kRoot's length therefore leaves "a.html".
QString CHelpViewer::currentPage() const { return browser_->source().path().mid(kRoot.size() - 1); }
