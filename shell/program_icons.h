#pragma once

#include <QImage>
#include <QIcon>
#include <QString>

// The program's icon and the plan file's icon, in the sizes desktops ask
// for. The build draws them into an icon theme's layout ("48x48/apps/...")
// that the program carries.
namespace program_icons {

inline constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage DrawProgramIcon(int size);
QImage DrawDocumentIcon(int size);

// Where the program keeps the drawn icons, in that layout.
QString IconRoot();
// The window's icon in every size.
QIcon ProgramIcon();

}  // namespace program_icons
