#pragma once

#include <array>
#include <string_view>

namespace velm::test {

// What people type: accented names, currency, typographic quotes and dashes,
// line breaks from the edit box, and every so often a character outside
// Windows-1252 (Polish, Greek, an emoji) that the file keeps in UTF-16.
inline constexpr std::array<std::string_view, 12> kTypedTexts = {
    "Call Zoë about the café",
    "Send “Q3 figures” to Jürgen",
    "Pay the €1,200 deposit",
    "Résumé for Ana María\r\nTwo copies",
    "Table at Chez Noël, Mum’s 70th",
    "Car insurance… compare offers",
    "Draft the naïve version",
    "Ask Søren for the report",
    "Trip to Łódź with Paweł",
    "Read ch. 3\r\nNotes for the team",
    "Birthday cake 🎂 for Saturday",
    "Ωmega kick-off, Athens",
};

}  // namespace velm::test
