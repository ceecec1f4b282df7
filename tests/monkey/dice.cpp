/*
 * Draws the texts to type and the words to search for from two fixed lists. Entries are picked by
 * index, so adding, removing or moving one changes what an old seed replays.
 */
#include "tests/monkey/dice.h"

namespace velm::monkey {
namespace {

const std::vector<std::string> kPieces = {
    "Call Zoë", " about the café", " naïve résumé", " Łódź and Paweł", " Ωmega", " 中文", " 🎂", " 👍🏽",
    " €1,200", " “quoted”", " O’Brien", "\nsecond line", "\r\nthird line", "\t", " ", "x",
};

const std::vector<std::string> kWords = {"café", "Zoë", "Call", "the", "Birthday", "€", "a",
                                         "Łódź", "🎂", "Projet", "nothing-like-this", " "};

// size counts bytes, so the text has at least length bytes and ends with a whole piece, not inside
// a character.
std::string Repeated(Dice& dice, std::size_t length) {
  std::string text;
  while (text.size() < length) text += dice.Pick(kPieces);
  return text;
}

}  // namespace

std::string RandomText(Dice& dice) {
  switch (dice.Below(8)) {
    case 0: return {};
    case 1: return std::string(1, static_cast<char>('a' + dice.Below(26)));
    case 2: return Repeated(dice, 300);
    case 3: return Repeated(dice, 10000);
    case 4: return "first\nsecond\n\nfourth";
    default: return dice.Pick(kPieces) + dice.Pick(kPieces) + dice.Pick(kPieces);
  }
}

std::string RandomWord(Dice& dice) { return dice.Pick(kWords); }

}  // namespace velm::monkey
