#pragma once

#include <optional>

#include "framework/drop_down_button.h"

// The year chooser: last, this and next year, or any year from the year
// dialog, keeping the shown month and day.
class CYearButton : public CDropDownButton {
  Q_OBJECT

 public:
  static constexpr int kOther = 1;

  explicit CYearButton(QWidget* parent = nullptr);

  velm::PopupMenu BuildMenu() override;
  void SetView(int group, int screen, velm::Time date) override;
  void OnCommand(int commandId) override;

 protected:
  // The year the dialog answers, or nothing on Cancel; tests answer it.
  virtual std::optional<int> AskYear(int shownYear);
};
