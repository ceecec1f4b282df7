/*
 * Composes the plain texts of memos for a day, a week, a project or an area. The first three write
 * a heading and then append their blocks through BlocksText, which calls BlockMemoText for each
 * grid position in order. Stored texts pass through Plain first, because they may hold rich text,
 * and lines end in a carriage return and line feed.
 */
#include "palm/memo_texts.h"

#include <array>

#include "platform/cp1252.h"
#include "platform/rtf_to_plain.h"

namespace velm::palm {
namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr std::size_t kPurposeCharacters = 50;
constexpr std::size_t kProjectTextCharacters = 100;

constexpr std::array<const char*, 12> kMonthNames{"January ", "February ", "March ",     "April ",
                                                  "May ",     "June ",     "July ",      "August ",
                                                  "September ", "October ", "November ", "December "};

std::string Plain(const std::string& text) { return RtfToPlainText(text); }

// Counts code points rather than bytes, so a cut never splits a multi-byte UTF-8 character.
std::string FirstCharacters(const std::string& utf8, std::size_t count) {
  const std::u32string characters = DecodeUtf8(utf8);
  if (characters.size() <= count) return utf8;
  std::string cut;
  for (std::size_t i = 0; i < count; ++i) AppendUtf8(cut, characters[i]);
  return cut;
}

std::string BlocksText(const std::vector<std::optional<MemoBlock>>& blocks) {
  std::string text;
  for (const auto& block : blocks) text += BlockMemoText(block);
  return text;
}

}  // namespace

std::string BlockMemoText(const std::optional<MemoBlock>& block) {
  if (!block) return kLineBreak;
  std::string text = Plain(block->number) + ". O-" + Plain(block->nickName) + kLineBreak;
  // The markup is removed before the cut, so the 50 characters are spent on readable text.
  text += "P-" + FirstCharacters(Plain(block->purpose), kPurposeCharacters) + kLineBreak;
  text += "A -";
  for (std::size_t j = 0; j < block->actions.size(); ++j) {
    if (!block->actions[j]) continue;
    // The first action continues the "A -" line; later ones get a line of their own that starts
    // with an indented dash.
    text += (j == 0 ? "" : "  -") + Plain(*block->actions[j]) + kLineBreak;
  }
  return text + kLineBreak;
}

std::string DayMemoText(Time day, const std::vector<std::optional<MemoBlock>>& blocks) {
  const LocalTime date = ToLocal(day);
  // Months count from 1, so March (3) takes element 2 and the fifth gives "March 5 VELMs".
  return kMonthNames[static_cast<std::size_t>(date.month - 1)] + std::to_string(date.day) + " VELMs" + kLineBreak +
         BlocksText(blocks);
}

std::string WeekMemoText(Time sunday, const std::vector<std::optional<MemoBlock>>& blocks) {
  const LocalTime first = ToLocal(sunday);
  const LocalTime last = ToLocal(AddDays(sunday, 6));
  // Only the first day's month is named: a week from March 29 reads "March 29 - 4 VELMs".
  return kMonthNames[static_cast<std::size_t>(first.month - 1)] + std::to_string(first.day) + " - " +
         std::to_string(last.day) + " VELMs" + kLineBreak + BlocksText(blocks);
}

std::string ProjectMemoText(const std::string& name, const std::string& ultimateOutcome,
                            const std::string& ultimatePurpose, const std::vector<std::optional<MemoBlock>>& blocks) {
  std::string text = Plain(name) + kLineBreak + kLineBreak;
  text += "Ult. Outcome- " + FirstCharacters(Plain(ultimateOutcome), kProjectTextCharacters) + kLineBreak + kLineBreak;
  text += "Ult. Purpose- " + FirstCharacters(Plain(ultimatePurpose), kProjectTextCharacters) + kLineBreak + kLineBreak;
  return text + BlocksText(blocks);
}

std::string AreaMemoText(const std::string& areaName, const std::vector<std::string>& categoryNames) {
  std::string text = Plain(areaName) + kLineBreak + kLineBreak;
  for (std::size_t i = 0; i < categoryNames.size(); ++i) {
    text += "[" + std::to_string(i + 1) + "] " + Plain(categoryNames[i]) + kLineBreak;
  }
  return text;
}

}  // namespace velm::palm
