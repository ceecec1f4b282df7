#pragma once

#include <string_view>

namespace velm {

// True when the bytes are well-formed UTF-8: no stray continuation byte, no
// sequence cut short, no overlong form, no surrogate and nothing past
// U+10FFFF. Text in a single-byte code page with any byte above 0x7F is
// almost never well-formed UTF-8, so this tells the two apart.
bool IsWellFormedUtf8(std::string_view bytes);

}  // namespace velm
