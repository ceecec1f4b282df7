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

// The median wall time of several runs of step, each after its own set-up.
double MedianMs(const std::function<void()>& setUp, const std::function<void()>& step) {
  return MedianCost(kRuns, step, setUp).wallMs;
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
  return MedianMs([] {}, [&] { bare.repaint(); });
}

void Row(const char* what, int rows, double ms, double bare) {
  std::printf("  %-40s %6d rows  %8.2f ms  %7.1fx bare repaint  target < %.0f ms  %s\n", what, rows, ms, ms / bare,
              kInteractionTargetMs, ms < kInteractionTargetMs ? "met" : "MISSED");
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

  Row("end an edit", rows, MedianMs([&] { openEditor(middle); }, [&] {
        grid.EndEdit();
        Paint(grid);
      }),
      bare);
  Row("click another cell while editing", rows, MedianMs([&] { openEditor(middle); }, [&] {
        velm::test::Click(grid, 0, DemoPane::kTask, middle + 1);
        Paint(grid);
      }),
      bare);
  Row("add a record through the empty row", rows,
      MedianMs(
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
  Row("refresh one item", rows, MedianMs([&] { grid.EndEdit(); }, [&] {
        pane.entries()[middle].done = !pane.entries()[middle].done;
        grid.Refresh(0, DemoPane::kDone, middle);
        Paint(grid);
      }),
      bare);
  Row("full refresh", rows, MedianMs([&] { scrollTo(middle); }, [&] {
        pane.RefreshAll();
        Paint(grid);
      }),
      bare);
  Row("scroll a page", rows, MedianMs([&] { scrollTo(middle); }, [&] {
        grid.VScroll(CCellGrid::ScrollCode::PageDown);
        Paint(grid);
      }),
      bare);
  Row("click a cell", rows, MedianMs([&] { scrollTo(middle); }, [&] {
        velm::test::Click(grid, 0, DemoPane::kDone, middle);
        Paint(grid);
      }),
      bare);
}

// Counts, lays out and prints every page to a PDF file; the milliseconds and pages.
std::pair<double, int> PrintAll(int rows, const QString& path) {
  DemoPane pane;
  Fill(pane, rows);
  CPrintContext ctx;
  ctx.SetPageLimit(std::numeric_limits<int>::max());
  const double start = MonotonicMs();
  const int pages = velm::test::PrintPaneToPdf(pane, ctx, path);
  return {MonotonicMs() - start, pages};
}

void Printing() {
  QTemporaryDir folder;
  const QString path = folder.filePath("pane.pdf");
  const auto [small, smallPages] = PrintAll(1000, path);
  const auto [large, largePages] = PrintAll(20000, path);
  std::printf("  print %6d rows: %5d pages  %8.1f ms  %6.2f ms a page\n", 1000, smallPages, small, small / smallPages);
  std::printf("  print %6d rows: %5d pages  %8.1f ms  %6.2f ms a page\n", 20000, largePages, large, large / largePages);
  std::printf("  growth: 20x the rows take %.1fx the time  target: linear, about 20x  %s\n", large / small,
              large / small < 25 ? "met" : "MISSED");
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
  const double find = MedianMs([] {}, [&] { dialog.OnFind(); });
  const double findAndClick = MedianMs([] {}, [&] {
    dialog.OnFind();
    QTreeWidgetItem* middle = list.topLevelItem(list.topLevelItemCount() / 2);
    list.scrollToItem(middle);
    const QPoint at = list.visualItemRect(middle).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    list.viewport()->repaint();
  });
  std::printf("  find \"the\": %d hits listed in %.1f ms; with a click in the middle %.1f ms target < 250 ms  %s\n",
              list.topLevelItemCount(), find, findAndClick, findAndClick < 250 ? "met" : "MISSED");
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
  std::printf("Pane interactions (bare window repaint: %.3f ms)\n", bare);
  for (const int rows : {1000, 10000}) Interactions(rows, bare);
  std::printf("Pane printing\n");
  Printing();
  std::printf("Find in the ten-year plan\n");
  FindInTenYears();
  return 0;
}
