#pragma once

#include "platform/clipboard.h"

namespace velm {

// The clipboard of the Qt application.
class QtClipboard : public Clipboard {
 public:
  bool HoldsText() const override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

}  // namespace velm
