#pragma once

#include <QFont>
#include <QStringList>
#include <vector>

#include "framework/text_measurer.h"

class CPrintContext;

// A long free text on printed pages: its lines word-wrapped as the measurer
// wraps them at `width`, then as many whole lines on each page as
// `pageHeight` holds (both in the font's units). Every character of the text
// lies on exactly one line, a line's blanks at its end; a text with no
// characters gives one page with no lines.
using StatementPage = QStringList;
std::vector<StatementPage> PaginateStatement(const TextMeasurer& measurer, const QFont& font, const QString& text,
                                             int width, int pageHeight);

// A pane's free text printed on pages of its own: each page framed, a
// heading bar with the pane's title over the text area, the page's lines
// inside it. Counting lays the text out; each page then prints its own
// lines, whatever page a print job starts at.
class StatementPrint {
 public:
  // The pages the text takes, at least one.
  int Prepare(CPrintContext& ctx, const QString& text);
  // The context's page within the pane's pages.
  void PrintPage(CPrintContext& ctx, QString title) const;

 private:
  std::vector<StatementPage> pages_;
  int lineHeight_ = 0;
};
