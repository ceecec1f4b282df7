#pragma once

#include <QPixmap>

// One of the fixed pictures (fixed_picture_drawing.h) as the build drew them,
// by its resource number; a null pixmap for any other number.
QPixmap StoredPicture(int id);
