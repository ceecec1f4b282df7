#pragma once

// The Driving Force tabs and banners, drawn by code and registered under
// their resource numbers; once is enough, more is harmless.
void RegisterDrivingForcePictures();
