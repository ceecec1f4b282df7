#pragma once

// The Enterprise banner's picture and the face of its project chooser,
// drawn by code and registered under their resource numbers; the screen
// selector wears the area chooser's face (226).
namespace enterprise_picture {
inline constexpr int kBanner = 235;
inline constexpr int kScreenChooserFace = 226;
inline constexpr int kProjectChooserFace = 441;
}  // namespace enterprise_picture

void RegisterEnterprisePictures();
