#pragma once

#include <QPixmap>
#include <functional>
#include <initializer_list>
#include <utility>

// Picture resource numbers that the framework draws itself.
namespace picture_id {
inline constexpr int kBackArrow = 313;
inline constexpr int kForwardArrow = 314;
inline constexpr int kCheckClear = 387;
inline constexpr int kCheckTicked = 388;
inline constexpr int kPrintCheckTicked = 402;
inline constexpr int kPrintCheckClear = 403;
}  // namespace picture_id

// The picture of a resource number: one a module registered, one the
// framework draws, else ":/bitmaps/<id>.png"; an empty pixmap when there is
// none of them.
QPixmap LoadPicture(int id);

// Modules register the pictures they draw by code, before their windows load them.
using PictureMaker = std::function<QPixmap()>;
void RegisterPictures(std::initializer_list<std::pair<int, PictureMaker>> pictures);
