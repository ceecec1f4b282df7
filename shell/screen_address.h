#pragma once

#include "core/screen_ids.h"
#include "framework/screen_view.h"

// The group's default screen; the home screen is always shown with it.
inline constexpr int kDefaultScreen = screen::kDefault;
