/*
 * Builds a block's display texts from its key-result flag, date, leverage and outcome or nick
 * name. The composed titles are stored copies, so ComposeTitles must run again after one of those
 * fields changes.
 */
#include "projects/block_titles.h"

#include "core/block_list.h"
#include "platform/date_format.h"
#include "platform/rtf_to_plain.h"
#include "projects/project.h"

namespace velm {

std::string TitlePrefix(const CVELMBlock& block) {
  // Without a date the hyphen still stands: leverage "phone" gives "(-phone) ".
  const std::string date = block.hasDate ? FormatLocalTime(block.byWhen, "%#m/%#d") : std::string();
  return "(" + date + "-" + RtfToPlainText(block.leverage) + ") ";
}

void ComposeTitles(CVELMBlock& block) {
  const std::string prefix = (block.keyResult ? std::string(kKeyResultMark) : std::string()) + TitlePrefix(block);
  block.numberedFullLabel = prefix + block.outcome;
  block.numberedNickLabel = prefix + block.nickName;
}

void ComposeProjectTitles(const CVELMProject& project, CBlockList& blocks) {
  for (const std::int32_t id : project.blockIds) {
    // An id that finds no block is skipped.
    if (CVELMBlock* block = blocks.FindBlock(id)) ComposeTitles(*block);
  }
}

std::string ShownOutcomeText(const CVELMBlock& block, bool showNickNames, bool indicators) {
  const std::string& text = showNickNames ? block.nickName : block.outcome;
  return block.keyResult && indicators ? kKeyResultMark + text : text;
}

}  // namespace velm
