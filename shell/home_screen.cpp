/*
 * Builds the home screen and its title bar out of picture buttons placed by hand, without a Qt
 * layout. The constructor creates the children and resizeEvent places them, finding the navigation
 * buttons again by the object name made from their command id. Heights on the screen follow the
 * window, while the pictures keep their pixel size. A click on a navigation button goes through
 * the Navigator to a group and screen.
 */
#include "shell/home_screen.h"

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "framework/screen_services.h"
#include "shell/home_pictures.h"
#include "shell/quick_capture_edit.h"
#include "shell/screen_address.h"

namespace {

// The pair's pictures by the random index (0 or 1).
constexpr int kBanners[2] = {home_picture::kBannerA, home_picture::kBannerB};
constexpr int kCentres[2] = {home_picture::kCentreA, home_picture::kCentreB};

// The layout is drawn for a screen 368 pixels high; heights scale by this.
constexpr double kDesignHeight = 368.0;

QString ButtonName(int id) { return QStringLiteral("button%1").arg(id); }

// Drops the fraction: at a height of 552 the scale is 1.5, and 135 becomes 202.
int Scaled(double scale, int y) { return static_cast<int>(scale * y); }

}  // namespace

CHomeScreen::CHomeScreen(QWidget* parent) : QWidget(parent) {
  RegisterHomePictures();
  setObjectName("homeScreen");
  // One draw picks both pictures, so banner A comes with centre picture A. It is used as an array
  // index, so Next() must not be negative.
  const int pair = velm::ScreenRandomNumbers().Next() % 2;
  using namespace home_picture;
  banner_ = AddPicture("homeBanner", "Banner", 0, kBanners[pair]);
  centre_ = AddPicture("homeCentrePicture", {}, 0, kCentres[pair]);
  AddNavigation("Daily", command::kDailyTab, kDailyNormal, kDailyPressed, group::kDaily, screen::kDailyCapture);
  AddNavigation("Weekly", command::kWeeklyTab, kWeeklyNormal, kWeeklyPressed, group::kWeekly, screen::kWeeklyCapture);
  AddNavigation("Monthly", command::kMonthlyTab, kMonthlyNormal, kMonthlyPressed, group::kMonthly, screen::kMonthly);
  AddNavigation("Project", command::kProjectTab, kProjectNormal, kProjectPressed, group::kProject,
                screen::kProjectMustOutcome);
  AddNavigation("Journal", command::kJournalTab, kJournalNormal, kJournalPressed, group::kJournal,
                screen::kJournalEntry);
  AddNavigation("Communication", command::kCommunicationTab, kCommunicationNormal, kCommunicationPressed,
                group::kCommunication, screen::kAToZ);
  capturePicture_ = AddPicture("homeCapturePicture", {}, 0, kCapturePicture);
  pad_ = new CQuickCaptureEdit(this);
  AddNavigation({}, command::kZuviButton, kZuviNormal, kZuviPressed, group::kZuvi, screen::kZuviProfessional);
}

CPictureButton* CHomeScreen::AddPicture(const QString& name, const QString& caption, int id, int up, int down) {
  auto* picture = new CPictureButton(this);
  picture->setObjectName(name);
  picture->Create(caption, {}, this, id);
  picture->LoadBitmaps(up, down);
  // A picture without a command only shows itself.
  picture->setEnabled(id != 0);
  return picture;
}

void CHomeScreen::AddNavigation(const QString& caption, int id, int up, int down, int group, int screen) {
  CPictureButton* button = AddPicture(ButtonName(id), caption, id, up, down);
  button->setCursor(Qt::PointingHandCursor);
  // The destination is captured by value, since the parameters are gone by the time of a click.
  // The date is asked for at the click, so a screen left open overnight still leads to the current
  // day.
  connect(button, &QAbstractButton::clicked, this, [group, screen] {
    if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group, screen, velm::GetToday());
  });
}

// Gives null for an id that AddNavigation has not been called with. resizeEvent uses the result
// unchecked, so each id it places must be added in the constructor.
CPictureButton* CHomeScreen::button(int commandId) const {
  return findChild<CPictureButton*>(ButtonName(commandId), Qt::FindDirectChildrenOnly);
}

void CHomeScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const double s = cy / kDesignHeight;
  banner_->setGeometry((cx - 540) / 2, 0, 540, 60);
  // At the design height the third row ends at 208 + 48 = 256, level with the centre picture, 62 +
  // 194.
  const int rows[3] = {Scaled(s, 62), Scaled(s, 135), Scaled(s, 208)};
  const int left[3] = {command::kDailyTab, command::kWeeklyTab, command::kMonthlyTab};
  const int right[3] = {command::kProjectTab, command::kJournalTab, command::kCommunicationTab};
  for (int row = 0; row < 3; ++row) {
    button(left[row])->setGeometry(10, rows[row], 137, 48);
    button(right[row])->setGeometry(cx - 147, rows[row], 137, 48);
  }
  centre_->setGeometry((cx - 256) / 2, rows[0], 256, 194);
  const int bottom = Scaled(s, 281);
  capturePicture_->setGeometry(10, bottom, 84, 49);
  // The pad fills what the side pictures leave: 10 + 84 + 10 = 104 on each side, and a margin of
  // 10 below. At the design height it is 368 - 281 - 10 = 77 high.
  pad_->setGeometry(104, bottom, cx - 208, cy - bottom - 10);
  button(command::kZuviButton)->setGeometry(cx - 94, bottom, 84, 49);
}

CHomeTitleBar::CHomeTitleBar(QWidget* parent) : QWidget(parent), picture_(new CPictureButton(this)) {
  RegisterHomePictures();
  setObjectName("homeTitleBar");
  picture_->setObjectName("homeTitle");
  picture_->Create({}, {}, this, 0);
  picture_->LoadBitmaps(home_picture::kTitle);
  picture_->setEnabled(false);
}

// The title keeps its size and stays centred; a narrower bar cuts it equally on both sides.
void CHomeTitleBar::resizeEvent(QResizeEvent*) { picture_->setGeometry((width() - 526) / 2, 0, 526, 42); }
