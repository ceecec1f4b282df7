/*
 * Plays the user's part: each question is recorded first and then answered from the front of a
 * queue, so answers are used up in the order they were scripted. Messages and file dialogs have
 * separate queues and records, so the order between the two kinds is not kept. Open and save
 * requests share one queue, and only the recorded save flag tells them apart.
 */
#include "platform/scripted_ui.h"

#include <algorithm>

namespace velm {
namespace {

Answer FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
      return Answer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return Answer::Yes;
    case MessageButtons::RetryCancel:
      return Answer::Retry;
  }
  return Answer::Ok;
}

}  // namespace

std::vector<std::string> ScriptedUi::messageTexts() const {
  std::vector<std::string> texts(messages_.size());
  std::transform(messages_.begin(), messages_.end(), texts.begin(),
                 [](const ShownMessage& shown) { return shown.text; });
  return texts;
}

// Clears the records only; answers still queued stay and serve the next questions.
void ScriptedUi::Forget() {
  messages_.clear();
  fileDialogs_.clear();
}

Answer ScriptedUi::Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                           MessageIcon icon) {
  messages_.push_back({text, caption, buttons, icon});
  if (messageAnswers_.empty()) return FirstButton(buttons);
  const Answer answer = messageAnswers_.front();
  messageAnswers_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUi::NextFile(bool save, const FileDialogRequest& request) {
  fileDialogs_.push_back({save, request});
  if (fileAnswers_.empty()) return std::nullopt;
  auto answer = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUi::OpenFile(const FileDialogRequest& request) { return NextFile(false, request); }
std::optional<std::string> ScriptedUi::SaveFile(const FileDialogRequest& request) { return NextFile(true, request); }

}  // namespace velm
