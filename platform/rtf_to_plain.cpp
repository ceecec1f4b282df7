#include "platform/rtf_to_plain.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/cp1252.h"

namespace velm {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr char32_t kReplacement = 0xFFFD;

// Deeper groups are still counted so their braces match, but their content is
// dropped; no real document comes near this.
constexpr std::size_t kMaxDepth = 256;

// Far beyond any meaningful value, and small enough that reading one more
// digit cannot overflow.
constexpr std::int64_t kMaxParameter = 1'000'000'000;

// Groups that hold no document text (tables, metadata, pictures, page
// furniture, list numbering the control draws itself). Kept sorted.
constexpr auto kSkippedDestinations = std::to_array<std::string_view>({
    "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnid", "bkmkend", "bkmkstart",
    "colorschememapping", "colortbl", "datastore", "docvar", "filetbl", "fldinst", "fonttbl",
    "footer", "footerf", "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc",
    "generator", "header", "headerf", "headerl", "headerr", "info", "latentstyles",
    "listoverridetable", "listtable", "listtext", "nonshppict", "object", "pgdsctbl", "pict",
    "pn", "pntext", "private", "revtbl", "rsidtbl", "rxe", "stylesheet", "tc", "template",
    "themedata", "txe", "userprops", "xe", "xmlnstbl",
});
static_assert(std::ranges::is_sorted(kSkippedDestinations));

// Words that end a paragraph; the control shows each as a line break.
constexpr auto kParagraphWords = std::to_array<std::string_view>({"page", "par", "row", "sect"});

struct CharacterWord {
  std::string_view word;
  char32_t codePoint;
};

constexpr auto kCharacterWords = std::to_array<CharacterWord>({
    {"bullet", 0x2022},
    {"cell", U'\t'},
    {"emdash", 0x2014},
    {"emspace", 0x2003},
    {"endash", 0x2013},
    {"enspace", 0x2002},
    {"ldblquote", 0x201C},
    {"lquote", 0x2018},
    {"qmspace", 0x2005},
    {"rdblquote", 0x201D},
    {"rquote", 0x2019},
    {"tab", U'\t'},
});

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Bytes a UTF-8 sequence claims from its lead byte; stray bytes count as one.
std::size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if ((byte & 0xE0) == 0xC0) return 2;
  if ((byte & 0xF0) == 0xE0) return 3;
  if ((byte & 0xF8) == 0xF0) return 4;
  return 1;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool IsSkippedDestination(std::string_view word) {
  return std::ranges::binary_search(kSkippedDestinations, word);
}

bool IsParagraphWord(std::string_view word) {
  return std::ranges::find(kParagraphWords, word) != kParagraphWords.end();
}

std::optional<char32_t> CharacterOfWord(std::string_view word) {
  const auto* found = std::ranges::find(kCharacterWords, word, &CharacterWord::word);
  if (found == kCharacterWords.end()) return std::nullopt;
  return found->codePoint;
}

struct GroupState {
  int fallbackLength = 1;  // \uc: characters that follow each \u for older readers
  bool skipped = false;
};

class Converter {
 public:
  explicit Converter(std::string_view rtf) : rtf_(rtf) {}

  std::string Run() {
    while (!AtEnd()) {
      const char c = rtf_[pos_++];
      if (c == '{') {
        OpenGroup();
      } else if (c == '}') {
        if (!CloseGroup()) break;  // the control reads nothing past the document's group
      } else if (c == '\\') {
        ReadControl();
      } else if (c != '\r' && c != '\n') {
        ReadText(c);
      }
    }
    return Finish();
  }

 private:
  bool AtEnd() const { return pos_ >= rtf_.size(); }

  // Groups are never empty here: the text starts with '{' and reading stops
  // once that group closes.
  GroupState& Current() { return groups_.back(); }

  bool Skipped() { return excessDepth_ > 0 || Current().skipped; }

  // Characters standing in for the last \u are dropped one per call.
  bool TakeFallback() {
    if (fallbackLeft_ == 0) return false;
    --fallbackLeft_;
    return true;
  }

  bool Ignored() { return Skipped() || TakeFallback(); }

  void OpenGroup() {
    fallbackLeft_ = 0;
    if (excessDepth_ > 0 || groups_.size() >= kMaxDepth) {
      ++excessDepth_;
      return;
    }
    groups_.push_back(groups_.empty() ? GroupState{} : Current());
  }

  // False once the outermost group has closed.
  bool CloseGroup() {
    fallbackLeft_ = 0;
    if (excessDepth_ > 0) {
      --excessDepth_;
      return true;
    }
    groups_.pop_back();
    return !groups_.empty();
  }

  void ReadControl() {
    if (AtEnd()) return;
    if (IsLetter(rtf_[pos_])) {
      ReadControlWord();
      return;
    }
    const char symbol = rtf_[pos_++];
    if (symbol == '\'') {
      ReadHexByte();
    } else if (!Ignored()) {
      ApplyControlSymbol(symbol);
    }
  }

  void ReadControlWord() {
    const std::size_t start = pos_;
    while (!AtEnd() && IsLetter(rtf_[pos_])) ++pos_;
    const std::string_view word = rtf_.substr(start, pos_ - start);
    const std::optional<int> parameter = ReadParameter();
    if (!AtEnd() && rtf_[pos_] == ' ') ++pos_;
    if (word == "bin") SkipBinary(parameter.value_or(0));
    if (!Ignored()) ApplyControlWord(word, parameter);
  }

  std::optional<int> ReadParameter() {
    const bool negative =
        pos_ + 1 < rtf_.size() && rtf_[pos_] == '-' && IsDigit(rtf_[pos_ + 1]);
    if (negative) ++pos_;
    if (AtEnd() || !IsDigit(rtf_[pos_])) return std::nullopt;
    std::int64_t value = 0;
    for (; !AtEnd() && IsDigit(rtf_[pos_]); ++pos_) {
      value = std::min(value * 10 + (rtf_[pos_] - '0'), kMaxParameter);
    }
    return static_cast<int>(negative ? -value : value);
  }

  void SkipBinary(int length) {
    const auto left = rtf_.size() - pos_;
    pos_ += std::min(static_cast<std::size_t>(std::max(length, 0)), left);
  }

  void ReadHexByte() {
    int value = 0;
    int digits = 0;
    for (; digits < 2 && !AtEnd(); ++digits, ++pos_) {
      const std::optional<int> digit = HexValue(rtf_[pos_]);
      if (!digit) break;
      value = value * 16 + *digit;
    }
    if (digits == 0 || Ignored() || value == 0) return;
    const char byte = static_cast<char>(value);
    Emit(DecodeCp1252(std::string_view(&byte, 1)));
  }

  void ReadText(char lead) {
    const std::size_t start = pos_ - 1;
    const std::size_t end = std::min(start + Utf8Length(lead), rtf_.size());
    while (pos_ < end && IsContinuation(rtf_[pos_])) ++pos_;
    if (Ignored()) return;
    if (lead == ' ' || lead == '\t') {
      EmitBlank(lead);
    } else {
      Emit(rtf_.substr(start, pos_ - start));
    }
  }

  void ApplyControlSymbol(char symbol) {
    switch (symbol) {
      case '\\':
      case '{':
      case '}':
        Emit(std::string_view(&symbol, 1));
        break;
      case '~':
        EmitCodePoint(0x00A0);
        break;
      case '_':
        Emit("-");  // the control shows a non-breaking hyphen as a plain one
        break;
      case '\r':
      case '\n':
        EndParagraph();
        break;
      case '*':
        Current().skipped = true;
        break;
      default:  // \- and the index marks show nothing
        break;
    }
  }

  void ApplyControlWord(std::string_view word, std::optional<int> parameter) {
    if (IsSkippedDestination(word)) {
      Current().skipped = true;
    } else if (word == "uc") {
      Current().fallbackLength = std::max(parameter.value_or(1), 0);
    } else if (word == "u") {
      if (!parameter) return;
      EmitUtf16Unit(static_cast<std::uint16_t>(*parameter));
      fallbackLeft_ = Current().fallbackLength;
    } else if (IsParagraphWord(word)) {
      EndParagraph();
    } else if (word == "line") {
      Emit(kLineBreak);
    } else if (const std::optional<char32_t> c = CharacterOfWord(word)) {
      EmitCodePoint(*c);
    }
  }

  // Characters beyond the first plane come as two \u surrogate halves.
  void EmitUtf16Unit(char16_t unit) {
    if (IsHighSurrogate(unit)) {
      FlushHighSurrogate();
      highSurrogate_ = unit;
    } else if (IsLowSurrogate(unit) && highSurrogate_) {
      const char32_t c = 0x10000 + ((*highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
      highSurrogate_.reset();
      EmitCodePoint(c);
    } else {
      EmitCodePoint(IsLowSurrogate(unit) ? kReplacement : unit);
    }
  }

  void FlushHighSurrogate() {
    if (!highSurrogate_) return;
    highSurrogate_.reset();
    AppendUtf8(out_, kReplacement);
    finalBreak_.reset();
  }

  void EmitCodePoint(char32_t c) {
    if (c == 0) return;
    std::string utf8;
    AppendUtf8(utf8, c);
    Emit(utf8);
  }

  void Emit(std::string_view utf8) {
    FlushHighSurrogate();
    out_ += utf8;
    finalBreak_.reset();
  }

  // Blanks after the last paragraph mark do not keep that mark alive.
  void EmitBlank(char blank) {
    FlushHighSurrogate();
    out_ += blank;
  }

  void EndParagraph() {
    FlushHighSurrogate();
    finalBreak_ = out_.size();
    out_ += kLineBreak;
  }

  // The control's own closing paragraph mark absorbs a final one from the text.
  std::string Finish() {
    FlushHighSurrogate();
    if (finalBreak_) out_.resize(*finalBreak_);
    return std::move(out_);
  }

  std::string_view rtf_;
  std::size_t pos_ = 0;
  std::vector<GroupState> groups_;
  std::size_t excessDepth_ = 0;
  int fallbackLeft_ = 0;
  std::optional<char16_t> highSurrogate_;
  std::optional<std::size_t> finalBreak_;  // where the last paragraph mark starts in out_
  std::string out_;
};

}  // namespace

std::string RtfToPlainText(std::string_view text) {
  if (!IsRichText(text)) return std::string(text);
  return Converter(text).Run();
}

}  // namespace velm
