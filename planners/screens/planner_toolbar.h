#pragma once

#include <QWidget>
#include <vector>

#include "framework/screen_view.h"

class CDropDownButton;
class CPictureButton;
class ScreenContext;

// A planner group's bar in the top bar: step buttons that go to the group's
// screens, the step of the shown screen pressed, and date choosers at the
// right edge that follow the shown date.
class CPlannerToolbar : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  struct Step {
    int commandId;
    int screen;
    int upPicture;
    int pressedPicture;
    const char* caption;
    QRect rect;
    // A step that stands for several screens is pressed on screen to
    // pressedThrough (0: on its screen alone).
    int pressedThrough = 0;
    bool PressedOn(int shown) const { return shown == screen || (shown > screen && shown <= pressedThrough); }
  };

  void SetView(int group, int screen, velm::Time date) override;
  // A step button's command: to its screen, on the shown date; nothing when
  // that screen is shown already or the group is not.
  void OnStep(int commandId);
  CPictureButton* StepButton(int commandId) const;

  int shownGroup() const { return group_; }
  int shownScreen() const { return screen_; }
  velm::Time shownDate() const { return date_; }

 protected:
  CPlannerToolbar(ScreenContext& context, int group, const std::vector<Step>& steps, QWidget* parent);
  ScreenContext& context() const { return context_; }
  // A chooser width wide, its left edge fromRight pixels left of the bar's right edge.
  void AddChooser(CDropDownButton* chooser, int facePicture, int fromRight, int width);
  // The date the bar keeps and its choosers show for an address.
  virtual velm::Time BarDate(velm::Time date) const { return date; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Chooser {
    CDropDownButton* button;
    int fromRight;
    int width;
  };

  ScreenContext& context_;
  int ownGroup_;
  std::vector<std::pair<Step, CPictureButton*>> steps_;
  std::vector<Chooser> choosers_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
};
