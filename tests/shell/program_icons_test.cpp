#include "shell/program_icons.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "core/velm_doc.h"
#include "shell/main_frame.h"

namespace {

// A desktop picks the size it needs from the user's icon theme; the program
// carries both icons in every size it installs there, square and not blank.
TEST(ProgramIcons, EverySizeOfBothIconsIsCarriedAndDrawn) {
  for (const int size : program_icons::kSizes) {
    for (const char* kind : {"apps/velm-wendrel.png", "mimetypes/application-x-velm-document.png"}) {
      const QString path = QStringLiteral("%1/%2x%2/%3").arg(program_icons::IconRoot()).arg(size).arg(kind);
      const QImage icon(path);
      ASSERT_FALSE(icon.isNull()) << path.toStdString();
      EXPECT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
      EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 0) << path.toStdString();
    }
  }
}

TEST(ProgramIcons, TheMainWindowShowsTheProgramIcon) {
  velm::ScriptedUi ui;
  velm::MemoryProfile profile;
  CVELMDoc doc(ui, profile);
  const CMainFrame frame(doc, profile, ui);
  const QIcon icon = frame.windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (const int size : program_icons::kSizes) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  EXPECT_FALSE(icon.pixmap(48, 48).isNull());
}

}  // namespace
