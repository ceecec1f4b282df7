/*
 * Supplies the shell's pictures at run time: fixed ones come from stored pixels, while tabs and
 * banners are painted on request from a group's caption. TabPicture takes its font from
 * TabCaptionFont, so measuring and drawing use the same caption.
 */
#include "shell/shell_pictures.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "framework/picture_style.h"
#include "shell/screen_address.h"
#include "shell/stored_pictures.h"

namespace {

const char* TabCaption(int group) {
  switch (group) {
    case group::kDaily:
      return "Daily";
    case group::kWeekly:
      return "Weekly";
    case group::kMonthly:
      return "Month";
    case group::kProject:
      return "Project";
    case group::kJournal:
      return "Journal";
    default:
      // Serves the communication group and also any group not named above.
      return "Comm";
  }
}

}  // namespace

QPixmap ShellPicture(int id) {
  // Numbers outside picture::kFixed give a null pixmap without a lookup in the store.
  return std::ranges::find(picture::kFixed, id) != std::end(picture::kFixed) ? StoredPicture(id) : QPixmap();
}

QFont TabCaptionFont(int group, bool selected, int length) {
  QFont font = QApplication::font();
  font.setBold(selected);
  // Measured after bold is set, since bold text is usually wider.
  const qreal wide = QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(TabCaption(group)));
  if (wide <= length || length <= 0) return font;
  if (font.pointSizeF() > 0) {
    // A 10 point caption 80 wide on a tab 60 long becomes 7.5 points.
    font.setPointSizeF(font.pointSizeF() * length / wide);
  } else {
    // A font sized in pixels reports no point size. The cast rounds down, and max keeps the size
    // above 0, which Qt rejects.
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * length / wide)));
  }
  return font;
}

QColor TabCaptionColor() { return picture_style::kIndigo; }

QPixmap TabPicture(int group, bool selected, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(0, size.height());
  // With the origin moved to the bottom left, this turn makes text run upwards, so the rectangle
  // below swaps width and height.
  painter.rotate(-90);
  painter.setFont(TabCaptionFont(group, selected, size.height()));
  painter.setPen(TabCaptionColor());
  painter.drawText(QRect(0, 0, size.height(), size.width()), Qt::AlignCenter, TabCaption(group));
  return pixmap;
}

QPixmap BannerPicture(int group) { return picture_style::BannerStrip(GroupTitle(group)); }

QString GroupTitle(int group) {
  switch (group) {
    case group::kHome:
      return "Velm Wendrel";
    case group::kDaily:
      return "Daily Planner";
    case group::kWeekly:
      return "Weekly Planner";
    case group::kMonthly:
      return "Monthly Calendar";
    case group::kProject:
      return "Project Planner";
    case group::kJournal:
      return "Journal";
    case group::kCommunication:
      return "Communication Plan";
    case group::kZuvi:
      return "ZUVI Categories";
    case group::kFulfillment:
      return "More Fulfillment";
    case group::kEnterprise:
      return "Enterprise Velm Screen";
    case group::kDecisionMaker:
      return "Decision Maker";
    case group::kOpportunity:
      return "Windows of Opportunity";
    case group::kDrivingForce:
      return "Driving Force";
    default:
      // An unknown group gets an empty title.
      return {};
  }
}
