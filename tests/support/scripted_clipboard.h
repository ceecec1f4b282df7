#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"

namespace velm::test {

// The clipboard as the test leaves it: text, or nothing that is text.
class ScriptedClipboard : public Clipboard {
 public:
  bool HoldsText() const override { return text.has_value(); }
  std::string Text() const override { return text.value_or(""); }
  void SetText(const std::string& newText) override { text = newText; }
  std::optional<std::string> text;
};

}  // namespace velm::test
