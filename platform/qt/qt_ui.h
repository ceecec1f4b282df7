#pragma once

#include <QString>

#include "platform/ui.h"

class QWidget;

namespace velm {

// Real message boxes and file dialogs, parented to the main window.
class QtUi : public Ui {
 public:
  explicit QtUi(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  Answer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                 MessageIcon icon) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

// "Name|*.a;*.b|Other|*.c||" as Qt writes it: "Name (*.a *.b);;Other (*.c)".
QString QtFileFilter(const std::string& windowsFilter);

inline constexpr const char* kProgramTitle = "Dalen Corvans' Velm Wendrel (TM)";

}  // namespace velm
