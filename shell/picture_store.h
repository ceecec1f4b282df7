#pragma once

#include <QImage>
#include <QPixmap>
#include <cstddef>
#include <span>
#include <vector>

// A store of pictures as raw pixels: one record a picture, its number, width
// and height as three native 32-bit words, then its premultiplied ARGB32 rows.
// The program keeps its fixed pictures so (stored_pictures.h).

void AppendStoredPicture(std::vector<std::byte>& store, int id, const QImage& image);

// The picture of that number in the store; a null pixmap when it holds none.
// An opaque picture comes back without an alpha channel, as it was drawn.
QPixmap FindStoredPicture(std::span<const std::byte> store, int id);
