#pragma once

#include <string>

namespace velm {

// The system clipboard's text, in UTF-8 with the editor's line breaks.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool HoldsText() const = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace velm
