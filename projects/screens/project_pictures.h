#pragma once

// The pictures of the project bar, banner, chooser and screens, drawn by
// code and registered under their resource numbers (with the planners',
// whose step and celebration pictures the project screens share).
void RegisterProjectPictures();
