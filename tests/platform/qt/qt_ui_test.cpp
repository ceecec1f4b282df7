#include "platform/qt/qt_ui.h"

#include <gtest/gtest.h>

#include "platform/qt/settings_profile.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

TEST(QtFileFilter, TurnsWindowsFiltersIntoQtFilters) {
  EXPECT_EQ(QtFileFilter("Velm Wendrel Files (*.kvx)|*.KVX||"), "Velm Wendrel Files (*.kvx) (*.KVX)");
  EXPECT_EQ(QtFileFilter("Velm Wendrel Files|*.kvx||"), "Velm Wendrel Files (*.kvx)");
  EXPECT_EQ(QtFileFilter("Text|*.csv;*.txt|All|*.*||"), "Text (*.csv *.txt);;All (*.*)");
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
  EXPECT_EQ(again.GetInt("Version 1.0", "Plan on disk", 0), 1);
  EXPECT_EQ(again.GetString("Version 1.0", "Plan path"), "/home/me/plan.kvx");
}

}  // namespace
}  // namespace velm
