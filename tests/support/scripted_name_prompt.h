#pragma once

#include <optional>
#include <string>

#include "core/named_records.h"

namespace velm::test {

// A new record's name dialog answered with `answer` (nullopt: Cancel); it
// keeps the number it was offered.
class ScriptedNamePrompt : public RecordNamePrompt {
 public:
  std::optional<std::string> AskNewName(int number) override {
    offered = number;
    return answer;
  }

  std::optional<std::string> answer;
  int offered = 0;
};

}  // namespace velm::test
