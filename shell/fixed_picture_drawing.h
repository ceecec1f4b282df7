#pragma once

#include <QPixmap>
#include <vector>

// The shell's pictures that never change: fixed texts, colours, fonts and
// sizes, nothing from the plan, the palette or the program's font. The build
// draws them once and stores their pixels in the program (stored_pictures.h),
// which then draws no text for them at start.

// Every such picture's resource number: the shell's and the home screen's.
std::vector<int> FixedPictureIds();

// One of them drawn now; a null pixmap for any other number.
QPixmap DrawFixedPicture(int id);

// Each half, by the file that draws it; a null pixmap for a number not its own.
QPixmap DrawShellPicture(int id);
QPixmap DrawHomePicture(int id);
