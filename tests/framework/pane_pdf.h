#pragma once

#include <QPainter>
#include <QPrinter>

#include "framework/planner_pane.h"
#include "framework/print_context.h"
#include "framework/screen_view.h"

namespace velm::test {

// Prints a pane to a PDF file as a module window does: counts its pages,
// lays it out, then prints each page with its header and footer. The pages.
inline int PrintPaneToPdf(CPlannerPane& pane, CPrintContext& ctx, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setFullPage(true);
  const int pages = pane.PreparePrinting(&ctx);
  pane.DrawTo(&ctx);
  QPainter painter(&printer);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    SetUpPrinterPainter(painter, printer);
    ctx.SetPrinter(&painter, page);
    ctx.DrawPageHeader("Master Plan", "Thursday, December 17, 2026", true);
    pane.PrintPage(&ctx);
    ctx.DrawPageFooter();
  }
  painter.end();
  ctx.SetPrinter(nullptr, 0);
  return pages;
}

// Prints a module window's pages of the context's print kind to a PDF file,
// as the view's print loop does. The pages.
inline int PrintPagesToPdf(ScreenView& window, CPrintContext& ctx, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setFullPage(true);
  ctx.CreateFonts();
  const int pages = window.GetPageCount(ctx);
  QPainter painter(&printer);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    painter.save();
    SetUpPrinterPainter(painter, printer);
    ctx.SetPrinter(&painter, page);
    window.PrintPage(ctx);
    painter.restore();
  }
  painter.end();
  ctx.SetPrinter(nullptr, 0);
  return pages;
}

}  // namespace velm::test
