/*
 * Registers the planner's pictures by number, each with a function that draws it on demand. The
 * small helpers wrap the shared drawing styles into such functions, so registering draws nothing
 * itself.
 */
#include "planners/planner_pictures.h"

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using picture_style::BannerStrip;
using picture_style::ChooserFace;
using picture_style::StepButton;
using picture_style::WeekdayHead;

// The function keeps the pointer and not a copy of the text, so a caption must live as long as the
// registration; string literals do. Banner and Weekday rely on the same.
PictureMaker Step(const char* caption, bool pressed) {
  return [caption, pressed] { return StepButton(caption, pressed); };
}

PictureMaker Banner(const char* screen) {
  return [screen] { return BannerStrip("Daily Planner", screen); };
}

PictureMaker Face(int width) {
  return [width] { return ChooserFace(width); };
}

PictureMaker Weekday(const char* letter) {
  return [letter] { return WeekdayHead(letter); };
}

}  // namespace

// Other code asks for these pictures by number: the monthly banner uses 349, and the monthly
// toolbar passes 340 and 339 along with the widths 100 and 60 set here. Changing a number or a
// width means changing it there too.
void RegisterPlannerPictures() {
  RegisterPictures({
      // The daily steps: up and pressed.
      {404, Step("Capture", false)},
      {408, Step("Capture", true)},
      {406, Step("Create", false)},
      {405, Step("Create", true)},
      {401, Step("Schedule", false)},
      {407, Step("Schedule", true)},
      // The daily banners.
      {345, Banner("Daily Capture")},
      {346, Banner("Master Plan")},
      {347, Banner("Daily Calendar")},
      // The monthly banner.
      {349, [] { return BannerStrip("Monthly Calendar"); }},
      // The choosers' faces: month, day, year.
      {340, Face(100)},
      {342, Face(45)},
      {339, Face(60)},
      // The day chooser's column heads, Sunday to Saturday.
      {306, Weekday("S")},
      {307, Weekday("M")},
      {308, Weekday("T")},
      {309, Weekday("W")},
      {310, Weekday("T")},
      {311, Weekday("F")},
      {312, Weekday("S")},
  });
}
