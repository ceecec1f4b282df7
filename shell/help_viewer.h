#pragma once

#include <QDockWidget>
#include <QString>

#include "shell/help_book.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// Every page and picture of the help that the program carries.
velm::help::HelpBook LoadHelpBook();

// The help beside the screens: the contents, the index and the search above
// the page they lead to.
class CHelpViewer : public QDockWidget {
  Q_OBJECT

 public:
  explicit CHelpViewer(QWidget* parent);

  void ShowContents();
  // A page of the book, with or without an anchor.
  void ShowPage(const QString& target);
  // The page that explains the screen, or the contents when none does.
  void ShowScreen(int group, int screen);
  // The page shown, without its anchor.
  QString currentPage() const;
  const velm::help::HelpBook& book() const { return book_; }

 private:
  QWidget* MakeContentsTab();
  QWidget* MakeIndexTab();
  QWidget* MakeSearchTab();
  QWidget* LineOverList(QLineEdit* line, QListWidget* list);
  void FillIndex(const QString& filter);
  void FillSearchResults(const QString& query);

  velm::help::HelpBook book_;
  QTabWidget* tabs_;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* indexFilter_ = nullptr;
  QListWidget* index_ = nullptr;
  QLineEdit* searchText_ = nullptr;
  QListWidget* searchResults_ = nullptr;
  QTextBrowser* browser_;
};
