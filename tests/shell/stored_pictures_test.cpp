/*
 * Compares each stored picture with the same picture drawn afresh, so a change to one side alone
 * shows as a difference. Each fixed id is fetched the way a window fetches it, then size, alpha,
 * scale and pixels are compared. The store's own layout is checked with two tiny pictures, first
 * whole and then cut short or altered.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "framework/pictures.h"
#include "projects/screens/project_pictures.h"
#include "shell/fixed_picture_drawing.h"
#include "shell/home_pictures.h"
#include "shell/picture_store.h"
#include "shell/shell_pictures.h"

namespace {

bool IsHomePicture(int id) { return std::ranges::find(home_picture::kFixed, id) != std::end(home_picture::kFixed); }

// The picture as the program's windows ask for it.
QPixmap ShownPicture(int id) {
  if (!IsHomePicture(id)) return ShellPicture(id);
  // Registration is repeated on each call, so a single id can be tested alone or in any order.
  RegisterHomePictures();
  return LoadPicture(id);
}

// QImage's comparison also looks at the format, so both sides are brought to one format first.
// That gives an opaque picture an alpha channel too, which is why alpha is compared on the pixmaps
// themselves.
QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

class StoredPictureTest : public testing::TestWithParam<int> {};

TEST_P(StoredPictureTest, IsThePictureDrawnNowPixelForPixel) {
  const QPixmap drawn = DrawFixedPicture(GetParam());
  const QPixmap shown = ShownPicture(GetParam());
  // Without this, two null pixmaps would pass as equal.
  ASSERT_FALSE(drawn.isNull());
  ASSERT_EQ(shown.size(), drawn.size());
  EXPECT_EQ(shown.hasAlphaChannel(), drawn.hasAlphaChannel());
  EXPECT_EQ(shown.devicePixelRatio(), drawn.devicePixelRatio());
  EXPECT_TRUE(Pixels(shown) == Pixels(drawn));
}

// The id becomes part of the test's name, which cannot hold a minus sign, so ids must not be
// negative.
INSTANTIATE_TEST_SUITE_P(Fixed, StoredPictureTest, testing::ValuesIn(FixedPictureIds()),
                         [](const testing::TestParamInfo<int>& info) { return "Id" + std::to_string(info.param); });

TEST(StoredPictures, AnyOtherNumberIsNoShellPicture) {
  for (const int id : {0, -1, 299, 305, 100000}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(ShellPicture(id).isNull());
    EXPECT_TRUE(DrawFixedPicture(id).isNull());
  }
  // An id that is valid for the home screen must still be refused by the shell's lookup.
  EXPECT_TRUE(ShellPicture(home_picture::kDailyNormal).isNull());
}

// The home screen and the project banner share one resource for their ZUVI
// buttons: whichever registers last, both show the same picture.
TEST(StoredPictures, TheZuviButtonIsOnePictureWhicheverScreenRegistersLast) {
  using home_picture::kZuviNormal;
  using home_picture::kZuviPressed;
  for (const bool projectLast : {false, true}) {
    SCOPED_TRACE(projectLast ? "project last" : "home last");
    RegisterProjectPictures();
    RegisterHomePictures();
    if (projectLast) RegisterProjectPictures();
    EXPECT_TRUE(Pixels(LoadPicture(kZuviNormal)) == Pixels(DrawFixedPicture(kZuviNormal)));
    EXPECT_TRUE(Pixels(LoadPicture(kZuviPressed)) == Pixels(DrawFixedPicture(kZuviPressed)));
  }
}

TEST(StoredPictures, TheFrameworksOwnPicturesStillDraw) {
  const QImage ticked = LoadPicture(picture_id::kCheckTicked).toImage();
  const QImage clear = LoadPicture(picture_id::kCheckClear).toImage();
  ASSERT_EQ(ticked.size(), QSize(13, 13));
  EXPECT_FALSE(ticked == clear);
}

// Two small pictures, one with see-through corners, one opaque.
std::vector<std::byte> TwoPictureStore() {
  // Only pixel (1, 1) is painted, which leaves all four corners of the 3 by 2 picture transparent.
  QImage corners(3, 2, QImage::Format_ARGB32_Premultiplied);
  corners.fill(Qt::transparent);
  corners.setPixel(1, 1, qRgba(200, 100, 50, 255));
  QImage opaque(2, 2, QImage::Format_RGB32);
  opaque.fill(QColor(10, 20, 30));
  std::vector<std::byte> store;
  AppendStoredPicture(store, 7, corners);
  AppendStoredPicture(store, 9, opaque);
  return store;
}

TEST(PictureStore, KeepsEachPictureAndWhetherItIsSeeThrough) {
  const std::vector<std::byte> store = TwoPictureStore();
  const QPixmap corners = FindStoredPicture(store, 7);
  const QPixmap opaque = FindStoredPicture(store, 9);
  EXPECT_TRUE(corners.hasAlphaChannel());
  EXPECT_EQ(corners.toImage().pixel(1, 1), qRgba(200, 100, 50, 255));
  EXPECT_EQ(qAlpha(corners.toImage().pixel(0, 0)), 0);
  EXPECT_FALSE(opaque.hasAlphaChannel());
  EXPECT_EQ(opaque.toImage().pixel(1, 0), qRgb(10, 20, 30));
  EXPECT_TRUE(FindStoredPicture(store, 8).isNull());
}

TEST(PictureStore, ADamagedStoreGivesNoPictureAndReadsNothingPastItsEnd) {
  const std::vector<std::byte> whole = TwoPictureStore();
  // A record is a 12-byte head and 4 bytes a pixel, so the first takes 12 + 24 = 36 bytes and
  // picture 9 starts at offset 36, with its width at 40.
  const std::size_t firstRecord = 12 + 3 * 2 * 4;
  auto hugeWidth = whole;
  // Times 4 bytes a pixel this is 2 to the power 32, which wraps to 0 in 32-bit arithmetic, so a
  // size check done in 32 bits would let it pass.
  const std::uint32_t huge = 0x40000000;
  std::memcpy(hugeWidth.data() + firstRecord + 4, &huge, sizeof huge);
  struct Case {
    const char* name;
    std::span<const std::byte> store;
  };
  // Every case but the empty one leaves the first record whole and damages picture 9: the 64-byte
  // store is cut at 48, 63 and 41 bytes, or keeps its length with a false width.
  for (const Case& c : {Case{"Empty", {}}, Case{"HeadOnly", std::span(whole).first(firstRecord + 12)},
                        Case{"CutInThePixels", std::span(whole).first(whole.size() - 1)},
                        Case{"CutInTheHead", std::span(whole).first(firstRecord + 5)},
                        Case{"HugeWidth", hugeWidth}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(FindStoredPicture(c.store, 9).isNull());
  }
}

}  // namespace
