/*
 * Turns HTML help pages into plain data and answers questions about them: contents, index,
 * full-text search, the page for a screen, and links that lead nowhere. A page is parsed once,
 * when it is added, by a forgiving scan from tag to tag that builds no tree; the queries then read
 * the stored results and not the HTML. Pages are looked through in the order they were added, so
 * the first of two equal matches wins. Links should be checked only when all pages and files are
 * in, as a later one may be their target.
 */
#include "shell/help_book.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace velm::help {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Writes one code point as one to four UTF-8 bytes: 0x2014 becomes E2 80 94. The caller rules out
// numbers above 0x10FFFF.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Character references as the pages use them; an unknown one stays as written.
std::string DecodeEntities(std::string_view text) {
  static const std::map<std::string, unsigned, std::less<>> named{
      {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
      {"nbsp", 0xA0},    {"mdash", 0x2014}, {"ndash", 0x2013}, {"hellip", 0x2026}, {"rarr", 0x2192},
      {"larr", 0x2190},  {"bull", 0x2022},  {"times", 0xD7},   {"rsquo", 0x2019}, {"lsquo", 0x2018},
      {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"trade", 0x2122}, {"copy", 0xA9}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    // At most nine characters may stand between & and ;, so a lone ampersand does not reach for a
    // semicolon much further on.
    if (end == std::string_view::npos || end - i > 10) {
      out += text[i];
      continue;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    unsigned code = 0;
    if (!name.empty() && name[0] == '#') {
      const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      try {
        // The name #x2014 is read from its third character in base 16, #8212 from its second in
        // base 10. A missing or too large number throws and ends as 0.
        code = static_cast<unsigned>(std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10));
      } catch (const std::exception&) {
        code = 0;
      }
    } else if (const auto found = named.find(name); found != named.end()) {
      code = found->second;
    }
    // Zero stands for a name not in the map as well as an unreadable number. Only the ampersand is
    // copied here; the characters after it follow in the next turns.
    if (code == 0 || code > 0x10FFFF) {
      out += text[i];
      continue;
    }
    AppendUtf8(out, code);
    // Goes on after the semicolon, so a result is not decoded again: &amp;lt; gives the text &lt;.
    i = end;
  }
  return out;
}

// One tag taken apart. Name and keys are in lower case and values decoded; a missing attribute
// reads the same as an empty one.
struct Tag {
  std::string name;
  bool closing = false;
  std::map<std::string, std::string> attributes;

  std::string Attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
  }
};

// Takes the characters between < and >. Each turn of the loop uses up a key or one stray
// character, so it ends on malformed tags too; a repeated key keeps its last value.
Tag ParseTag(std::string_view inside) {
  Tag tag;
  std::size_t i = 0;
  if (i < inside.size() && inside[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; };
  const auto skipBlanks = [&] {
    while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
  };
  const std::size_t nameStart = i;
  while (i < inside.size() && isNameChar(inside[i])) ++i;
  tag.name = Lower(inside.substr(nameStart, i - nameStart));
  for (;;) {
    skipBlanks();
    const std::size_t keyStart = i;
    while (i < inside.size() && isNameChar(inside[i])) ++i;
    if (i == keyStart) {
      if (i >= inside.size()) break;
      ++i;  // a stray character, such as the slash of <br/>
      continue;
    }
    const std::string key = Lower(inside.substr(keyStart, i - keyStart));
    skipBlanks();
    std::string value;
    if (i < inside.size() && inside[i] == '=') {
      ++i;
      skipBlanks();
      if (i < inside.size() && (inside[i] == '"' || inside[i] == '\'')) {
        const char quote = inside[i++];
        // Without a closing quote the value runs to the end of the tag.
        const std::size_t end = std::min(inside.find(quote, i), inside.size());
        value = inside.substr(i, end - i);
        i = std::min(end + 1, inside.size());
      } else {
        const std::size_t valueStart = i;
        while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
        value = inside.substr(valueStart, i - valueStart);
      }
    }
    tag.attributes[key] = DecodeEntities(value);
  }
  return tag;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> items;
  std::stringstream stream{std::string(text)};
  std::string item;
  while (std::getline(stream, item, separator)) {
    item = Trimmed(item);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// Reads "1:101 4" as screen 101 of group 1 and the whole of group 4. An entry with one unreadable
// half is dropped entirely, since both numbers are read before anything is stored.
std::vector<std::pair<int, std::optional<int>>> ParseScreens(std::string_view text) {
  std::vector<std::pair<int, std::optional<int>>> screens;
  for (const std::string& item : SplitList(text, ' ')) {
    try {
      const std::size_t colon = item.find(':');
      if (colon == std::string::npos) {
        screens.emplace_back(std::stoi(item), std::nullopt);
      } else {
        screens.emplace_back(std::stoi(item.substr(0, colon)), std::stoi(item.substr(colon + 1)));
      }
    } catch (const std::exception&) {
      // A mistyped entry names no screen; the page test finds the gap.
    }
  }
  return screens;
}

// These tags break the text, so that words of neighbouring paragraphs or cells do not run
// together; a tag not listed, such as b, leaves a word whole.
bool IsBlockTag(const std::string& name) {
  static const char* const kBlocks[] = {"p", "br", "li", "ul", "ol", "h1", "h2", "h3", "h4", "tr", "td", "th",
                                        "table", "div", "dt", "dd", "dl", "title"};
  return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

// A word is a run of letters and digits; bytes of other scripts count as letters.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || byte >= 0x80) {
      word += static_cast<char>(std::tolower(byte));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has no certain content, so it is emptied before the next word.
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Counts the words that begin with the wanted one: plan also counts planner, but not unplanned.
int Occurrences(const std::vector<std::string>& words, const std::string& wanted) {
  return static_cast<int>(std::count_if(words.begin(), words.end(),
                                        [&](const std::string& word) { return word.starts_with(wanted); }));
}

bool IsExternal(std::string_view target) {
  return target.starts_with("http:") || target.starts_with("https:") || target.starts_with("mailto:");
}

}  // namespace

// Goes through the page once, alternating between a run of text and the tag after it, while flags
// remember which element the text is in. A tag without its > ends the scan, and what was read so
// far is kept.
HelpPage ParseHelpPage(std::string name, std::string_view html) {
  HelpPage page;
  page.name = std::move(name);
  std::string text;
  std::string title;
  std::string linkText;
  bool inTitle = false;
  bool inLink = false;
  bool skipping = false;  // style and script hold no text
  int listDepth = 0;
  std::string listedTarget;
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t open = html.find('<', i);
    const std::string_view run = html.substr(i, (open == std::string_view::npos ? html.size() : open) - i);
    if (!skipping && !run.empty()) {
      const std::string decoded = DecodeEntities(run);
      text += decoded;
      if (inTitle) title += decoded;
      if (inLink) linkText += decoded;
    }
    if (open == std::string_view::npos) break;
    // Comments are passed over before any tag is read, as they may hold a > themselves. One that
    // is not closed swallows the rest of the page.
    if (html.substr(open).starts_with("<!--")) {
      const std::size_t end = html.find("-->", open);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const std::size_t close = html.find('>', open);
    if (close == std::string_view::npos) break;
    const Tag tag = ParseTag(html.substr(open + 1, close - open - 1));
    i = close + 1;
    if (IsBlockTag(tag.name)) text += '\n';
    if (tag.name == "style" || tag.name == "script") skipping = !tag.closing;
    if (tag.name == "title") inTitle = !tag.closing;
    if (tag.name == "ul" || tag.name == "ol") listDepth += tag.closing ? -1 : 1;
    if (!tag.closing) {
      // Both id and name mark places a link can jump to; on a meta tag, name is a key and
      // therefore left out.
      for (const char* key : {"id", "name"}) {
        const std::string anchor = tag.Attribute(key);
        if (!anchor.empty() && tag.name != "meta") page.anchors.push_back(anchor);
      }
      for (const char* key : {"href", "src"}) {
        const std::string target = tag.Attribute(key);
        if (!target.empty() && tag.name != "meta") page.links.push_back(target);
      }
    }
    if (tag.name == "meta") {
      const std::string metaName = Lower(tag.Attribute("name"));
      if (metaName == "keywords") page.keywords = SplitList(tag.Attribute("content"), ';');
      if (metaName == "screens") page.screens = ParseScreens(tag.Attribute("content"));
    } else if (tag.name == "a" && !tag.closing && !tag.Attribute("href").empty()) {
      inLink = true;
      linkText.clear();
      listedTarget = tag.Attribute("href");
    } else if (tag.name == "a" && tag.closing && inLink) {
      // Stored at the closing tag, when the whole text is known. A link in an outermost list gets
      // depth 0, in a list inside it 1; links outside lists stay out of the contents.
      inLink = false;
      if (listDepth > 0) page.listedLinks.push_back({Trimmed(linkText), listedTarget, listDepth - 1});
    }
  }
  page.title = Trimmed(title);
  page.text = std::move(text);
  return page;
}

void HelpBook::AddPage(std::string name, std::string_view html) { pages_.push_back(ParseHelpPage(std::move(name), html)); }

void HelpBook::AddFile(std::string name) { files_.push_back(std::move(name)); }

const HelpPage* HelpBook::Find(std::string_view name) const {
  const auto found = std::find_if(pages_.begin(), pages_.end(), [&](const HelpPage& page) { return page.name == name; });
  return found == pages_.end() ? nullptr : &*found;
}

// The contents are the links inside lists on the contents page, in page order; without that page
// they are empty.
std::vector<ContentsEntry> HelpBook::Contents() const {
  const HelpPage* contents = Find(kContentsPage);
  return contents ? contents->listedLinks : std::vector<ContentsEntry>{};
}

std::vector<IndexEntry> HelpBook::Index(std::string_view filter) const {
  const std::string wanted = Lower(Trimmed(filter));
  std::vector<IndexEntry> index;
  for (const HelpPage& page : pages_) {
    for (const std::string& keyword : page.keywords) {
      const std::string term = Lower(keyword);
      const std::vector<std::string> words = Words(term);
      // The filter screen finds the keyword "Daily Screen" by its second word. A filter with a
      // blank in it can match only from the start of the keyword, since single words hold none.
      const bool matches = wanted.empty() || term.starts_with(wanted) ||
                           std::any_of(words.begin(), words.end(), [&](const std::string& word) { return word.starts_with(wanted); });
      if (matches) index.push_back({keyword, page.name, page.title});
    }
  }
  std::sort(index.begin(), index.end(), [](const IndexEntry& a, const IndexEntry& b) {
    const std::string left = Lower(a.term);
    const std::string right = Lower(b.term);
    return left != right ? left < right : a.pageTitle < b.pageTitle;
  });
  return index;
}

// A page counts only if each wanted word begins some word of its text. A query with no words in it
// finds nothing.
std::vector<SearchHit> HelpBook::Search(std::string_view query) const {
  const std::vector<std::string> wanted = Words(query);
  std::vector<SearchHit> hits;
  if (wanted.empty()) return hits;
  for (const HelpPage& page : pages_) {
    const std::vector<std::string> words = Words(page.text);
    const std::vector<std::string> titleWords = Words(page.title);
    int score = 0;
    bool all = true;
    for (const std::string& word : wanted) {
      const int inText = Occurrences(words, word);
      if (inText == 0) {
        all = false;
        break;
      }
      // The title is part of the page's text, so a word in the title earns 11: one for the text
      // and ten more here. Two further uses in the body make 13.
      score += inText + 10 * Occurrences(titleWords, word);
    }
    if (all) hits.push_back({page.name, page.title, score});
  }
  // Stable, so pages with equal scores stay in the order they were added.
  std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) { return a.score > b.score; });
  return hits;
}

// An exact screen wins at once, wherever it stands; an entry for the whole group is only
// remembered. If one page lists 4 and another 4:401, screen 401 gets the second and screen 405 the
// first.
std::optional<std::string> HelpBook::PageOfScreen(int group, int screen) const {
  std::optional<std::string> groupPage;
  for (const HelpPage& page : pages_) {
    for (const auto& [pageGroup, pageScreen] : page.screens) {
      if (pageGroup != group) continue;
      if (pageScreen == screen) return page.name;
      if (!pageScreen && !groupPage) groupPage = page.name;
    }
  }
  return groupPage;
}

bool HelpBook::Holds(std::string_view target) const {
  return Find(target) || std::find(files_.begin(), files_.end(), target) != files_.end();
}

std::vector<std::string> HelpBook::BrokenLinks() const {
  std::vector<std::string> broken;
  for (const HelpPage& page : pages_) {
    for (const std::string& link : page.links) {
      if (IsExternal(link)) continue;
      const std::size_t hash = link.find('#');
      const std::string path = hash == std::string::npos ? link : link.substr(0, hash);
      // A link such as #top has an empty path and means the page it stands on.
      const HelpPage* target = path.empty() ? &page : Find(path);
      bool found = target != nullptr || Holds(path);
      if (found && hash != std::string::npos) {
        const std::string anchor = link.substr(hash + 1);
        // Only pages have anchors to look in, so a link with a # to a plain file is reported.
        found = target && std::find(target->anchors.begin(), target->anchors.end(), anchor) != target->anchors.end();
      }
      if (!found) broken.push_back(page.name + ": " + link);
    }
  }
  return broken;
}

}  // namespace velm::help
