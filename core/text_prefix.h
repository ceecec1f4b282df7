#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velm {

// The first `count` characters (not bytes) of a UTF-8 text.
std::string FirstCharacters(std::string_view utf8, std::size_t count);
std::size_t CharacterCount(std::string_view utf8);

// The first characters of a text's plain form, as nick names keep them.
std::string PlainPrefix(std::string_view text, std::size_t count);

// A text's plain form, cut to its first `count` characters followed by "..."
// when it is longer, as menus and pickers list texts.
std::string ShortenedPlain(std::string_view text, std::size_t count);

// The nick name an outcome takes when none is typed.
std::string DefaultNickName(std::string_view outcome);

// An outcome as a menu entry lists it: its nick name or its full text, cut.
std::string OutcomeMenuText(std::string_view nickName, std::string_view outcome, bool showNickNames);

// The text without the white space that leads and trails it.
std::string_view TrimmedWhiteSpace(std::string_view text);

}  // namespace velm
