#pragma once

// The home screen's pictures and button faces, and the home title bar's,
// drawn when the program is built and registered under their resource
// numbers; once is enough, more is harmless.
namespace home_picture {
inline constexpr int kWeeklyPressed = 317;
inline constexpr int kCommunicationNormal = 318;
inline constexpr int kDailyPressed = 319;
inline constexpr int kDailyNormal = 320;
inline constexpr int kJournalPressed = 321;
inline constexpr int kJournalNormal = 322;
inline constexpr int kMonthlyPressed = 323;
inline constexpr int kMonthlyNormal = 324;
inline constexpr int kProjectPressed = 325;
inline constexpr int kProjectNormal = 326;
inline constexpr int kCommunicationPressed = 327;
inline constexpr int kWeeklyNormal = 328;
inline constexpr int kTitle = 330;
inline constexpr int kBannerA = 331;
inline constexpr int kBannerB = 332;
inline constexpr int kCapturePicture = 343;
inline constexpr int kCentreB = 409;
inline constexpr int kCentreA = 410;
inline constexpr int kZuviPressed = 422;
inline constexpr int kZuviNormal = 423;
// Every picture above.
inline constexpr int kFixed[] = {kDailyNormal,   kDailyPressed,   kWeeklyNormal,        kWeeklyPressed,
                                 kMonthlyNormal, kMonthlyPressed, kProjectNormal,       kProjectPressed,
                                 kJournalNormal, kJournalPressed, kCommunicationNormal, kCommunicationPressed,
                                 kZuviNormal,    kZuviPressed,    kCapturePicture,      kTitle,
                                 kBannerA,       kBannerB,        kCentreA,             kCentreB};
}  // namespace home_picture

void RegisterHomePictures();
