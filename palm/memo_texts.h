#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dates.h"

namespace velm::palm {

// One VELM block as a memo shows it; texts may hold rich text.
struct MemoBlock {
  std::string number;  // "1", "2*" or a project block's own number text
  std::string nickName;
  std::string purpose;
  // Position j of the block's actions; an empty position adds nothing.
  std::vector<std::optional<std::string>> actions;
};

// A grid position without a block gives a line break alone.
std::string BlockMemoText(const std::optional<MemoBlock>& block);

std::string DayMemoText(Time day, const std::vector<std::optional<MemoBlock>>& blocks);
std::string WeekMemoText(Time sunday, const std::vector<std::optional<MemoBlock>>& blocks);
std::string ProjectMemoText(const std::string& name, const std::string& ultimateOutcome,
                            const std::string& ultimatePurpose, const std::vector<std::optional<MemoBlock>>& blocks);
// An area of management and its master categories, numbered from 1.
std::string AreaMemoText(const std::string& areaName, const std::vector<std::string>& categoryNames);

}  // namespace velm::palm
