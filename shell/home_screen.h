#pragma once

#include <QWidget>

class CPictureButton;
class CQuickCaptureEdit;

// Group 0: the picture buttons that lead to the daily, weekly, monthly,
// project, journal, communication and ZUVI screens, a pair of pictures
// chosen at random when it is made, and the quick-capture pad. It takes
// no address and prints nothing.
class CHomeScreen : public QWidget {
  Q_OBJECT

 public:
  explicit CHomeScreen(QWidget* parent);

  CPictureButton* button(int commandId) const;
  CPictureButton* banner() const { return banner_; }
  CPictureButton* centrePicture() const { return centre_; }
  CPictureButton* capturePicture() const { return capturePicture_; }
  CQuickCaptureEdit* pad() const { return pad_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CPictureButton* AddPicture(const QString& name, const QString& caption, int id, int up, int down = 0);
  void AddNavigation(const QString& caption, int id, int up, int down, int group, int screen);

  CPictureButton* banner_;
  CPictureButton* centre_;
  CPictureButton* capturePicture_ = nullptr;
  CQuickCaptureEdit* pad_ = nullptr;
};

// The top bar in group 0: the program's title.
class CHomeTitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit CHomeTitleBar(QWidget* parent);
  CPictureButton* picture() const { return picture_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CPictureButton* picture_;
};
