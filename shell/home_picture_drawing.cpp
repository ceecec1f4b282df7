/*
 * Paints the home screen's pictures with QPainter and returns each as a QPixmap of fixed size.
 * DrawHomePicture maps a picture id to a painting function. A navigation button is put together
 * from a face, an emblem and a caption, and one flag turns its normal form into the pressed one.
 * The coordinates are written out for each picture's size, so changing a size means working
 * through its numbers again. QPixmap needs a QGuiApplication, which must exist before the first
 * call.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "framework/picture_style.h"
#include "shell/fixed_picture_drawing.h"
#include "shell/home_pictures.h"

namespace {

using picture_style::kDeepIndigo;
using picture_style::kGold;
using picture_style::kIndigo;
using picture_style::kPaleGold;
using picture_style::DrawButtonFace;
using picture_style::FittingFont;
using picture_style::kParchment;
using picture_style::PictureFont;
using picture_style::StepButton;

enum class Emblem { Day, Week, Month, Project, Journal, Talk };

// A new QPixmap has undefined contents; the fill keeps stray pixels from showing around rounded
// corners and text.
QPixmap Transparent(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A calendar leaf with its number: a day, a week or a month.
void DrawLeaf(QPainter& painter, const QRectF& box, const QString& number, const QColor& ink) {
  painter.setPen(QPen(ink, 1.5));
  painter.setBrush(kParchment);
  painter.drawRoundedRect(box, 3, 3);
  painter.setBrush(ink);
  // The binding takes the top 28% and the number is centred in the rest: in a box 26 high the band
  // is 7.28 high and the font 13 pixels.
  painter.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.28));
  painter.setFont(PictureFont(static_cast<int>(box.height() * 0.5)));
  painter.setPen(kDeepIndigo);
  painter.drawText(box.adjusted(0, box.height() * 0.28, 0, 0), Qt::AlignCenter, number);
}

// Fits the emblem to the box, so its size is set by the caller alone. It changes the painter's
// pen, brush and, for a leaf, font without restoring them; the caller must set its own afterwards.
void DrawEmblem(QPainter& painter, Emblem emblem, const QRectF& box, const QColor& ink) {
  switch (emblem) {
    case Emblem::Day:
      DrawLeaf(painter, box, "1", ink);
      break;
    case Emblem::Week:
      DrawLeaf(painter, box, "7", ink);
      break;
    case Emblem::Month:
      DrawLeaf(painter, box, "31", ink);
      break;
    case Emblem::Project: {
      painter.setPen(Qt::NoPen);
      painter.setBrush(ink);
      // Three bars step down to the right like a schedule. In a box of 26 by 26 a bar is 5.2 high,
      // with tops at 2.08, 10.4 and 18.72, which leaves 2.08 free above and below; each is 13 wide
      // and starts 6.5 further right, so the last ends exactly at the box's right edge.
      const double bar = box.height() / 5;
      for (int i = 0; i < 3; ++i) {
        painter.drawRoundedRect(QRectF(box.left() + i * box.width() / 4, box.top() + (i * 1.6 + 0.4) * bar,
                                       box.width() / 2, bar),
                                2, 2);
      }
      break;
    }
    case Emblem::Journal: {
      painter.setPen(QPen(ink, 1.5));
      painter.setBrush(kParchment);
      // Two mirrored pages share the edge at the spine. Their outer corners lie 4 pixels higher
      // than the spine's ends, which makes the book look open.
      const QPointF spine(box.center().x(), box.bottom());
      painter.drawPolygon(QPolygonF({spine, QPointF(box.left(), box.bottom() - 4), box.topLeft(),
                                     QPointF(box.center().x(), box.top() + 4)}));
      painter.drawPolygon(QPolygonF({spine, QPointF(box.right(), box.bottom() - 4), box.topRight(),
                                     QPointF(box.center().x(), box.top() + 4)}));
      break;
    }
    case Emblem::Talk: {
      painter.setPen(QPen(ink, 1.5));
      painter.setBrush(kParchment);
      QPainterPath bubble;
      bubble.addRoundedRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.72), 6, 6);
      QPainterPath tail;
      // The tail begins at 65% of the height, inside the bubble that reaches down to 72%. The
      // overlap lets united() merge them into one outline, with no line across the joint.
      tail.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.65);
      tail.lineTo(box.left() + box.width() * 0.2, box.bottom());
      tail.lineTo(box.left() + box.width() * 0.5, box.top() + box.height() * 0.65);
      painter.drawPath(bubble.united(tail));
      break;
    }
  }
}

// A navigation button of the home screen: its emblem and caption.
QPixmap NavigationButton(const char* caption, Emblem emblem, bool pressed) {
  // CHomeScreen lays these buttons out at 137 by 48 too; the two sizes have to change together.
  QPixmap pixmap = Transparent(137, 48);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawButtonFace(painter, QRectF(1.5, 1.5, 134, 45), pressed, 1.5, 8);
  const QColor ink = pressed ? kDeepIndigo : kGold;
  // The emblem is centred in height: 11 above, 26 for itself and 11 below make 48.
  DrawEmblem(painter, emblem, QRectF(10, 11, 26, 26), ink);
  const QRectF text(42, 0, 91, 48);
  // Captions from "Daily" to "Communication" share the same 91 pixels, so the font is chosen for
  // each caption and not fixed.
  painter.setFont(FittingFont(caption, text.width(), 17, 9));
  painter.setPen(pressed ? kDeepIndigo : kPaleGold);
  painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, caption);
  return pixmap;
}

// Beside the pad: what it is for.
QPixmap CapturePicture() {
  QPixmap pixmap = Transparent(84, 49);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(kParchment);
  painter.setPen(QPen(kGold.darker(120), 1.5));
  painter.drawRoundedRect(QRectF(1, 1, 82, 47), 6, 6);
  painter.setFont(PictureFont(12));
  painter.setPen(kIndigo);
  painter.drawText(QRectF(0, 6, 84, 20), Qt::AlignCenter, "Quick");
  painter.drawText(QRectF(0, 23, 84, 20), Qt::AlignCenter, "Capture");
  return pixmap;
}

QPixmap Banner(const char* motto) {
  // No transparent fill is needed here, because the gradient covers every pixel before the text is
  // drawn.
  QPixmap pixmap(540, 60);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, 540, 0);
  shade.setColorAt(0, kDeepIndigo);
  shade.setColorAt(0.5, kIndigo.lighter(150));
  shade.setColorAt(1, kDeepIndigo);
  painter.fillRect(pixmap.rect(), shade);
  painter.fillRect(0, 57, 540, 3, kGold);
  painter.setFont(PictureFont(26));
  painter.setPen(kGold);
  painter.drawText(QRect(0, 2, 540, 32), Qt::AlignCenter, "Velm Wendrel");
  painter.setFont(PictureFont(13, false));
  painter.setPen(kPaleGold);
  painter.drawText(QRect(0, 32, 540, 22), Qt::AlignCenter, motto);
  return pixmap;
}

// A VELM block: its outcome, the purpose behind it and the actions that reach it.
QPixmap BlockPicture() {
  QPixmap pixmap(256, 194);
  pixmap.fill(kParchment);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kGold, 3));
  painter.setBrush(Qt::NoBrush);
  // A pen 3 wide reaches 1.5 to each side of its line, so this inset puts the frame's outer edge
  // exactly on the picture's: 1.5 + 253 + 1.5 = 256 across and 1.5 + 191 + 1.5 = 194 down.
  painter.drawRect(QRectF(1.5, 1.5, 253, 191));
  const struct {
    const char* title;
    const char* text;
    QColor fill;
  } rows[] = {{"Outcome", "What I want", kIndigo},
              {"Purpose", "Why I want it", kIndigo.lighter(150)},
              {"Actions", "How I get there", kGold.darker(115)}};
  for (int i = 0; i < 3; ++i) {
    // The bands start at 16, 72 and 128, leaving gaps of 8, and the last one ends at 176.
    const QRectF band(18, 16 + i * 56, 220, 48);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rows[i].fill);
    painter.drawRoundedRect(band, 8, 8);
    painter.setFont(PictureFont(18));
    // The last band is filled with gold, on which gold lettering would vanish, so both its lines
    // are dark.
    painter.setPen(i == 2 ? kDeepIndigo : kGold);
    // The title stands on the bottom of the band's upper 30 pixels; the text below is centred in
    // the lower 22.
    painter.drawText(band.adjusted(12, 0, 0, -18), Qt::AlignLeft | Qt::AlignBottom, rows[i].title);
    painter.setFont(PictureFont(12, false));
    painter.setPen(i == 2 ? kDeepIndigo : kPaleGold);
    painter.drawText(band.adjusted(12, 26, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rows[i].text);
  }
  return pixmap;
}

// A target with its arrow: results come from aiming.
QPixmap TargetPicture() {
  QPixmap pixmap(256, 194);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The corners lie about 160.6 from the middle, so a radius of 160 lets the shade run out to
  // them.
  QRadialGradient glow(128, 97, 160);
  glow.setColorAt(0, kIndigo.lighter(160));
  glow.setColorAt(1, kDeepIndigo);
  painter.fillRect(pixmap.rect(), glow);
  const QPointF centre(128, 90);
  for (int ring = 0; ring < 4; ++ring) {
    // The radii are 70, 53, 36 and 19. The largest must come first, since each disc covers the
    // middle of the one before and leaves a ring of it, gold and parchment in turn.
    const double radius = 70 - ring * 17;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring % 2 == 0 ? kGold : kParchment);
    painter.drawEllipse(centre, radius, radius);
  }
  painter.setPen(QPen(kPaleGold, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre, QPointF(200, 28));
  painter.setBrush(kPaleGold);
  painter.drawPolygon(QPolygonF({QPointF(200, 28), QPointF(190, 26), QPointF(198, 36)}));
  painter.setFont(PictureFont(16));
  painter.setPen(kGold);
  painter.drawText(QRect(0, 164, 256, 26), Qt::AlignCenter, "Outcomes you can reach");
  return pixmap;
}

QPixmap TitlePicture() {
  QPixmap pixmap = Transparent(526, 42);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(PictureFont(20));
  painter.setPen(kGold);
  // Centring in 39 of the 42 rows lifts the title slightly above the middle.
  painter.drawText(QRect(0, 0, 526, 39), Qt::AlignCenter, "Dalen Corvans' Velm Wendrel (TM)");
  return pixmap;
}

}  // namespace

// Each id in home_picture::kFixed needs a case here; an id without one gives a null QPixmap, not
// an error.
QPixmap DrawHomePicture(int id) {
  using namespace home_picture;
  switch (id) {
    case kDailyNormal: return NavigationButton("Daily", Emblem::Day, false);
    case kDailyPressed: return NavigationButton("Daily", Emblem::Day, true);
    case kWeeklyNormal: return NavigationButton("Weekly", Emblem::Week, false);
    case kWeeklyPressed: return NavigationButton("Weekly", Emblem::Week, true);
    case kMonthlyNormal: return NavigationButton("Monthly", Emblem::Month, false);
    case kMonthlyPressed: return NavigationButton("Monthly", Emblem::Month, true);
    case kProjectNormal: return NavigationButton("Project", Emblem::Project, false);
    case kProjectPressed: return NavigationButton("Project", Emblem::Project, true);
    case kJournalNormal: return NavigationButton("Journal", Emblem::Journal, false);
    case kJournalPressed: return NavigationButton("Journal", Emblem::Journal, true);
    case kCommunicationNormal: return NavigationButton("Communication", Emblem::Talk, false);
    case kCommunicationPressed: return NavigationButton("Communication", Emblem::Talk, true);
    // One picture with the project banner's way to the ZUVI categories.
    case kZuviNormal: return StepButton("ZUVI!", false, 84, 49);
    case kZuviPressed: return StepButton("ZUVI!", true, 84, 49);
    case kCapturePicture: return CapturePicture();
    case kBannerA: return Banner("Outcomes  \u2022  Purposes  \u2022  Actions");
    case kBannerB: return Banner("Capture  \u2022  Create  \u2022  Commit  \u2022  Schedule  \u2022  Celebrate");
    case kCentreA: return BlockPicture();
    case kCentreB: return TargetPicture();
    case kTitle: return TitlePicture();
    default: return {};
  }
}
