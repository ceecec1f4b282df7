#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace velm {

// Answers the program's questions from a script and records what was asked.
// With nothing scripted, a message box is answered with its first button and
// a file dialog is cancelled.
class ScriptedUi : public Ui {
 public:
  struct ShownMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons;
    MessageIcon icon;
  };
  struct ShownFileDialog {
    bool save;
    FileDialogRequest request;
  };

  void AnswerNextMessage(Answer answer) { messageAnswers_.push_back(answer); }
  void AnswerNextFileDialog(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }

  const std::vector<ShownMessage>& messages() const { return messages_; }
  std::vector<std::string> messageTexts() const;
  const std::vector<ShownFileDialog>& fileDialogs() const { return fileDialogs_; }
  void Forget();

  Answer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                 MessageIcon icon) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> NextFile(bool save, const FileDialogRequest& request);

  std::deque<Answer> messageAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::vector<ShownMessage> messages_;
  std::vector<ShownFileDialog> fileDialogs_;
};

}  // namespace velm
