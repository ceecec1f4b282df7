#pragma once

// The decision maker's step buttons, help button, banners, chooser and
// outcomes faces, drawn by code and registered under their numbers.
void RegisterDecisionPictures();
