#pragma once

#include <optional>
#include <string>

namespace velm {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// A filter in the Windows form: "Name|*.ext|Other|*.x;*.y||".
struct FileDialogRequest {
  std::string filter;
  std::string defaultExtension;  // with its dot, as ".kvx"
  std::string fileName;
  std::string title;
  bool overwritePrompt = false;
};

// What the model asks of the user. The program shows real dialogs; tests
// answer from a script and check what was asked.
class Ui {
 public:
  virtual ~Ui() = default;
  // An empty caption means the program's own name.
  virtual Answer Message(const std::string& text, const std::string& caption = {},
                         MessageButtons buttons = MessageButtons::Ok,
                         MessageIcon icon = MessageIcon::None) = 0;
  // The chosen path, or nullopt when the user cancels.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
};

}  // namespace velm
