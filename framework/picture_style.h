#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <vector>

class QPainter;
class QRectF;

// The program's own pictures, drawn in one style: indigo and gold on
// parchment. Screens draw their buttons, choosers and banners with these.
namespace picture_style {

inline constexpr QColor kIndigo(42, 31, 85);
inline constexpr QColor kDeepIndigo(24, 17, 52);
inline constexpr QColor kGold(226, 182, 84);
inline constexpr QColor kPaleGold(247, 228, 178);
inline constexpr QColor kParchment(243, 238, 226);

QFont PictureFont(int pixelSize, bool bold = true);
// The bold picture font of the largest size from `largest` down to `smallest`
// in which every line of the text fits the width and, when given, all of
// them the height; `smallest` when none does.
QFont FittingFont(const QString& text, qreal width, int largest, int smallest, qreal height = 0);
// A button's face: indigo shading, or gold while pressed, in a gold rim that
// is one unit wider while pressed.
void DrawButtonFace(QPainter& painter, const QRectF& face, bool pressed, qreal rim, qreal radius);
// A step button of a top bar: its caption (one or more lines) on indigo, or
// on gold when pressed.
QPixmap StepButton(const QString& caption, bool pressed, int width = 58, int height = 32);
// The same, its caption in the given font.
QPixmap StepButton(const QString& caption, bool pressed, int width, int height, const QFont& font);
// A caption and the width of its button in a row of step buttons.
struct RowCaption {
  QString caption;
  int width = 58;
};
// The one caption font of a row of step buttons of one height: the largest
// in which every caption fits its own button, so no button reads smaller.
QFont StepRowFont(const std::vector<RowCaption>& row, int height = 32);
// A chooser's face: a raised panel with a drop-down arrow in its right 20 pixels.
QPixmap ChooserFace(int width, int height = 32);
// A 600 x 55 banner: the group's title from titleLeft on, and the screen's
// name after it.
QPixmap BannerStrip(const QString& title, const QString& screen = {}, int titleLeft = 18);
// The head of a weekday column in the day chooser.
QPixmap WeekdayHead(const QString& letter);

}  // namespace picture_style
