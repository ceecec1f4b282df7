// What a user waits for in a long list: the interactions of a pane of 1,000
// and 10,000 rows, printing 1,000 and 20,000 rows, and Find's list of every
// hit of a common word in the ten-year plan, with real fonts. Each figure
// stands beside the plain work of the same run: repainting a bare window of
// the same size.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

#include "bench/cost.h"
#include "bench/large_plan.h"
#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "framework/velm_data_edit.h"
#include "platform/heap_pages.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "shell/find_dlg.h"
#include "tests/framework/demo_pane.h"
#include "tests/framework/pane_pdf.h"

namespace {

using velm::test::DemoPane;

constexpr double kInteractionTargetMs = 8.0;
constexpr int kRuns = 15;
// Printing the long pane takes seconds a run.
constexpr int kPrintRuns = 5;

// The wall times of several runs of step, each after its own set-up.
Spread TimesMs(const std::function<void()>& setUp, const std::function<void()>& step, int runs = kRuns) {
  return MeasureCost(runs, step, setUp).wallMs;
}

void Fill(DemoPane& pane, int rows) {
  pane.entries().clear();
  for (int n = 0; n < rows; ++n) {
    pane.entries().push_back({QString("Action %1: call Ann about the quarterly figures, then file them").arg(n),
                              n % 3 == 0, n % 5 == 0 ? QString("Note for %1").arg(n) : QString()});
  }
}

void Paint(CCellGrid& grid) { grid.viewport()->repaint(); }

double BareWindowRepaintMs() {
  QWidget bare;
  bare.resize(800, 600);
  bare.show();
  QApplication::processEvents();
  return TimesMs([] {}, [&] { bare.repaint(); }).median;
}

void Row(const char* what, int rows, const Spread& ms, double bare) {
  std::printf("  %-36s %6d rows  %6.2f %6.2f %6.2f ms  %6.1fx bare repaint  target < %.0f ms  %s\n", what, rows,
              ms.min, ms.median, ms.max, ms.median / bare, kInteractionTargetMs,
              ms.median < kInteractionTargetMs ? "met" : "MISSED");
}

void Interactions(int rows, double bare) {
  DemoPane pane;
  pane.resize(800, 600);
  Fill(pane, rows);
  pane.show();
  pane.RefreshAll();
  QApplication::processEvents();
  CCellGrid& grid = *pane.GetGrid();
  const int middle = rows / 2;
  auto scrollTo = [&](int item) {
    grid.ClearSelection();
    grid.ScrollTo(0, std::max(0, grid.GetCellRect(0, DemoPane::kTask, item).top - 100));
  };
  auto openEditor = [&](int item) {
    scrollTo(item);
    velm::test::Click(grid, 0, DemoPane::kTask, item);
    grid.openEditor()->setPlainText("Call Ann about the quarterly figures");
  };

  Row("end an edit", rows, TimesMs([&] { openEditor(middle); }, [&] {
        grid.EndEdit();
        Paint(grid);
      }),
      bare);
  Row("click another cell while editing", rows, TimesMs([&] { openEditor(middle); }, [&] {
        velm::test::Click(grid, 0, DemoPane::kTask, middle + 1);
        Paint(grid);
      }),
      bare);
  Row("add a record through the empty row", rows,
      TimesMs(
          [&] {
            grid.EndEdit();
            pane.entries().resize(rows);
            pane.RefreshAll();
            openEditor(rows);
          },
          [&] {
            grid.EndEdit();
            Paint(grid);
          }),
      bare);
  Row("refresh one item", rows, TimesMs([&] { grid.EndEdit(); }, [&] {
        pane.entries()[middle].done = !pane.entries()[middle].done;
        grid.Refresh(0, DemoPane::kDone, middle);
        Paint(grid);
      }),
      bare);
  Row("full refresh", rows, TimesMs([&] { scrollTo(middle); }, [&] {
        pane.RefreshAll();
        Paint(grid);
      }),
      bare);
  Row("scroll a page", rows, TimesMs([&] { scrollTo(middle); }, [&] {
        grid.VScroll(CCellGrid::ScrollCode::PageDown);
        Paint(grid);
      }),
      bare);
  Row("click a cell", rows, TimesMs([&] { scrollTo(middle); }, [&] {
        velm::test::Click(grid, 0, DemoPane::kDone, middle);
        Paint(grid);
      }),
      bare);
}

// Counts, lays out and prints every page to a PDF file, `runs` times: the
// milliseconds of each and the pages.
std::pair<Spread, int> PrintAll(int rows, int runs, const QString& path) {
  DemoPane pane;
  Fill(pane, rows);
  CPrintContext ctx;
  ctx.SetPageLimit(std::numeric_limits<int>::max());
  int pages = 0;
  const Spread ms = TimesMs([] {}, [&] { pages = velm::test::PrintPaneToPdf(pane, ctx, path); }, runs);
  return {ms, pages};
}

void PrintRow(int rows, const std::pair<Spread, int>& printed) {
  const auto& [ms, pages] = printed;
  std::printf("  print %6d rows: %5d pages  %8.1f %8.1f %8.1f ms  %6.2f ms a page\n", rows, pages, ms.min, ms.median,
              ms.max, ms.median / pages);
}

void Printing() {
  QTemporaryDir folder;
  const QString path = folder.filePath("pane.pdf");
  const auto small = PrintAll(1000, kRuns, path);
  const auto large = PrintAll(20000, kPrintRuns, path);
  PrintRow(1000, small);
  PrintRow(20000, large);
  const double growth = large.first.median / small.first.median;
  std::printf("  growth: 20x the rows take %.1fx the time  target: linear, about 20x  %s\n", growth,
              growth < 25 ? "met" : "MISSED");
}

// Find's list holds every hit of a common word; showing them and the first
// click in the list must not measure every row.
void FindInTenYears() {
  velm::ScriptedUi ui;
  velm::MemoryProfile profile;
  CVELMDoc doc(ui, profile);
  doc.plan() = MakeLargePlan(1);
  CVELMDoc::SetMainWindowDocument(&doc);
  CFindDlg dialog;
  dialog.show();
  dialog.searchEdit()->setText("the");
  QTreeWidget& list = *dialog.resultList();
  const Spread find = TimesMs([] {}, [&] { dialog.OnFind(); });
  const Spread findAndClick = TimesMs([] {}, [&] {
    dialog.OnFind();
    QTreeWidgetItem* middle = list.topLevelItem(list.topLevelItemCount() / 2);
    list.scrollToItem(middle);
    const QPoint at = list.visualItemRect(middle).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    list.viewport()->repaint();
  });
  std::printf("  find \"the\": %d hits listed in %.1f %.1f %.1f ms\n", list.topLevelItemCount(), find.min, find.median,
              find.max);
  std::printf("  with a click in the middle: %.1f %.1f %.1f ms  target < 250 ms  %s\n", findAndClick.min,
              findAndClick.median, findAndClick.max, findAndClick.median < 250 ? "met" : "MISSED");
  CVELMDoc::SetMainWindowDocument(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // The heap as the program sets it up.
  velm::UseLargePagesForHeap();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  const double bare = BareWindowRepaintMs();
  std::printf("\nPane interactions, ms as min median max (bare window repaint: %.3f ms)\n", bare);
  for (const int rows : {1000, 10000}) Interactions(rows, bare);
  std::printf("Pane printing\n");
  Printing();
  std::printf("Find in the ten-year plan\n");
  FindInTenYears();
  return 0;
}
