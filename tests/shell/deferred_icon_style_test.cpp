// The program's style gives the menu bar's overflow button its icon late;
// whoever draws or measures the icon must get what the plain style gives.
#include "shell/deferred_icon_style.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

namespace {

// Converts to QImage because its == compares the pixels, which QPixmap does not offer.
QImage Drawn(const QIcon& icon, QIcon::Mode mode, int extent) { return icon.pixmap(extent, mode).toImage(); }

class DeferredIcons : public testing::Test {
 protected:
  // Both styles are built on Fusion, so a difference in a drawn icon comes from the deferring and
  // not from the base style.
  DeferredIconStyle style_{"Fusion"};
  std::unique_ptr<QStyle> plain_{QStyleFactory::create("Fusion")};
};

TEST_F(DeferredIcons, TheOverflowIconDrawsAndMeasuresAsThePlainStylesDoes) {
  const QStyle::StandardPixmap overflow = QStyle::SP_ToolBarHorizontalExtensionButton;
  const QIcon deferred = style_.standardIcon(overflow, nullptr, nullptr);
  const QIcon plain = plain_->standardIcon(overflow, nullptr, nullptr);
  EXPECT_FALSE(deferred.isNull());
  // Sizes are asked for before anything is drawn, so the deferred icon must answer them without an
  // earlier paint to rely on.
  EXPECT_EQ(deferred.availableSizes(), plain.availableSizes());
  EXPECT_EQ(deferred.actualSize(QSize(32, 32)), plain.actualSize(QSize(32, 32)));
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
    for (const int extent : {8, 16, 24}) {
      EXPECT_EQ(Drawn(deferred, mode, extent), Drawn(plain, mode, extent)) << "mode " << mode << " size " << extent;
    }
  }
  // A copy shares the icon made for the first.
  const QIcon copy = deferred;
  EXPECT_EQ(Drawn(copy, QIcon::Normal, 16), Drawn(plain, QIcon::Normal, 16));
}

TEST_F(DeferredIcons, OtherIconsComeFromThePlainStyleAtOnce) {
  // A sample of icons outside the deferred one, which must pass through unchanged.
  for (const QStyle::StandardPixmap icon : {QStyle::SP_DialogOkButton, QStyle::SP_ArrowBack, QStyle::SP_TitleBarCloseButton}) {
    EXPECT_EQ(Drawn(style_.standardIcon(icon, nullptr, nullptr), QIcon::Normal, 16),
              Drawn(plain_->standardIcon(icon, nullptr, nullptr), QIcon::Normal, 16))
        << icon;
  }
}

TEST_F(DeferredIcons, TheMenuBarsOverflowButtonShowsThePlainIcon) {
  QMenuBar bar;
  // setStyle does not take ownership. The bar is local and dies before the fixture's style_, so it
  // never holds a dangling style.
  bar.setStyle(&style_);
  // This is the object name Qt itself gives the button. The assert stops the test here if the
  // lookup fails, because the pointer is used below.
  const auto* button = bar.findChild<QToolButton*>("qt_menubar_ext_button");
  ASSERT_NE(button, nullptr);
  const QIcon plain = plain_->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
  EXPECT_EQ(Drawn(button->icon(), QIcon::Normal, 16), Drawn(plain, QIcon::Normal, 16));
}

}  // namespace
