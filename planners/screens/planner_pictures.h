#pragma once

// The pictures of the planner bars, banners and choosers, drawn by code and
// registered under their resource numbers; once is enough, more is harmless.
void RegisterPlannerPictures();
