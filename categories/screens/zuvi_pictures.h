#pragma once

// The pictures of the ZUVI banner and its area chooser, drawn by code and
// registered under their resource numbers.
namespace zuvi_picture {
inline constexpr int kTitleStrip = 234;
inline constexpr int kProfessionalUp = 414;
inline constexpr int kProfessionalDown = 416;
inline constexpr int kPersonalUp = 415;
inline constexpr int kPersonalDown = 417;
inline constexpr int kCompanyUp = 233;
inline constexpr int kCompanyDown = 232;
inline constexpr int kExitUp = 222;
inline constexpr int kExitDown = 223;
inline constexpr int kChooserFace = 226;
}  // namespace zuvi_picture

void RegisterZuviPictures();
