#pragma once

#include <QString>

#include <memory>

#include "platform/ui.h"

class QFileDialog;
class QWidget;

namespace velm {

// Real message boxes and file dialogs, each over the window it blocks
// (DialogOwner).
class QtUi : public Ui {
 public:
  Answer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                 MessageIcon icon) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
};

// "Name|*.a;*.b|Other|*.c||" as Qt writes it, each pattern matching in any
// letter case: "Name (*.[aA] *.[bB]);;Other (*.[cC])".
QString QtFileFilter(const std::string& windowsFilter);

// The file dialog that OpenFile and SaveFile show for a request.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request, bool save);

inline constexpr const char* kProgramTitle = "Dalen Corvans' Velm Wendrel (TM)";

}  // namespace velm
