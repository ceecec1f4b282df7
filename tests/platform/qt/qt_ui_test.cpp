#include "platform/qt/qt_ui.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include "platform/qt/settings_profile.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

// The input alternates names and patterns between bars. Each letter of a pattern becomes a pair
// such as [kK], and *.* becomes *, since Qt would otherwise demand a dot in the name.
TEST(QtFileFilter, TurnsWindowsFiltersIntoQtFiltersMatchingAnyCase) {
  EXPECT_EQ(QtFileFilter("Velm Wendrel Files|*.kvx||"), "Velm Wendrel Files (*.[kK][vV][xX])");
  EXPECT_EQ(QtFileFilter("Text|*.csv;*.txt|All|*.*||"), "Text (*.[cC][sS][vV] *.[tT][xX][tT]);;All (*.*)");
  EXPECT_EQ(QtFileFilter("memopad.dat|memopad.dat||"), "memopad.dat ([mM][eE][mM][oO][pP][aA][dD].[dD][aA][tT])");
}

// The plan dialogs show the filter as its name reads and list plans whose
// names end in either case, as the Windows dialog did.
TEST(FileDialog, ShowsTheFiltersNameAndListsFilesInAnyCase) {
  const test::TempFolder folder;
  for (const char* name : {"lower.kvx", "UPPER.KVX", "Mixed.Kvx", "notes.txt"}) folder.Write(name, {});
  FileDialogRequest request{"Velm Wendrel Files (*.kvx)|*.KVX||", ".KVX", folder.Path("lower.kvx"), "", false};
  const auto dialog = MakeFileDialog(nullptr, request, false);
  // The child widgets searched for below exist only in Qt's own dialog, not in a native one.
  dialog->setOption(QFileDialog::DontUseNativeDialog);

  const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->currentText(), "Velm Wendrel Files (*.kvx)");

  auto* model = dialog->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  const QString path = QDir::cleanPath(QString::fromStdString(folder.Path("")));
  bool loaded = false;
  // The model reads folders in a thread of its own and reports through the event loop, so events
  // must be processed until the signal comes. cleanPath drops a trailing slash, which would spoil
  // the comparison.
  QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& dir) { loaded |= dir == path; });
  const QDeadlineTimer deadline(5000);
  while (!loaded && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(loaded);
  const QModelIndex root = model->index(path);
  QStringList listed;
  for (int row = 0; row < model->rowCount(root); ++row) listed << model->index(row, 0, root).data().toString();
  // Sorting is case-sensitive, which puts capitals ahead of "lower.kvx".
  listed.sort();
  EXPECT_EQ(listed, QStringList({"Mixed.Kvx", "UPPER.KVX", "lower.kvx"}));
}

TEST(SettingsProfile, KeepsValuesInItsFileAcrossInstances) {
  const test::TempFolder folder;
  const QString file = QString::fromStdString(folder.Path("Velm Wendrel.conf"));
  {
    SettingsProfile profile(file);
    EXPECT_EQ(profile.GetInt("Version 1.0", "Play Sounds", 1), 1);
    profile.WriteInt("Version 1.0", "Plan on disk", 1);
    profile.WriteString("Version 1.0", "Plan path", "/home/me/plan.kvx");
  }
  const SettingsProfile again(file);
  // The default 0 differs from the stored 1, so a value that was not saved would show.
  EXPECT_EQ(again.GetInt("Version 1.0", "Plan on disk", 0), 1);
  EXPECT_EQ(again.GetString("Version 1.0", "Plan path"), "/home/me/plan.kvx");
}

}  // namespace
}  // namespace velm
