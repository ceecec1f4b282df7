#pragma once

#include <QPixmap>

// The shell's pictures by their resource numbers. Those that never change are
// drawn when the program is built and shown from the stored pixels.
namespace picture {
inline constexpr int kSplash = 300;
inline constexpr int kBarMiddle = 301;
inline constexpr int kWorkspaceBackground = 302;
inline constexpr int kBarLeftEnd = 303;
inline constexpr int kBarRightEnd = 304;
inline constexpr int kHomePressed = 315;
inline constexpr int kHomeNormal = 316;
inline constexpr int kCredits = 411;
inline constexpr int kMasterSteps = 418;
inline constexpr QSize kSplashSize(480, 300);
// Every picture above.
inline constexpr int kFixed[] = {kSplash,     kBarMiddle,   kWorkspaceBackground, kBarLeftEnd, kBarRightEnd,
                                 kHomeNormal, kHomePressed, kCredits,             kMasterSteps};
}  // namespace picture

QPixmap ShellPicture(int id);

// A planner notebook tab's caption for groups 1 to 6, reading upwards in a
// picture of the given size: the program's text font, dark on the tab.
QPixmap TabPicture(int group, bool selected, const QSize& size);
// The caption's font: the program's text font, bold on the selected tab,
// smaller only where the caption would not fit the tab's length.
QFont TabCaptionFont(int group, bool selected, int length);
// Its colour, on either tab.
QColor TabCaptionColor();

// The 600 x 55 banner strip of a screen group.
QPixmap BannerPicture(int group);

// The caption a group's banner and its empty screens show.
QString GroupTitle(int group);
