#pragma once

#include <QPixmap>

// Picture resource numbers that the framework draws itself.
namespace picture_id {
inline constexpr int kBackArrow = 313;
inline constexpr int kForwardArrow = 314;
inline constexpr int kCheckClear = 387;
inline constexpr int kCheckTicked = 388;
inline constexpr int kPrintCheckTicked = 402;
inline constexpr int kPrintCheckClear = 403;
}  // namespace picture_id

// The picture of a resource number: one the framework draws, else
// ":/bitmaps/<id>.png"; an empty pixmap when there is neither.
QPixmap LoadPicture(int id);
