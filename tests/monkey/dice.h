#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velm::monkey {

// Every choice of a run comes from this one seeded engine, so a seed replays
// the same events. The arithmetic is our own, not a library distribution,
// so a seed means the same on every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // 0 to n - 1; 0 when n is not positive.
  int Below(int n) { return n > 0 ? static_cast<int>(engine_() % static_cast<std::uint32_t>(n)) : 0; }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
  }

 private:
  std::mt19937 engine_;
};

// What users type: nothing, a letter, 300 and 10,000 characters, line
// breaks, accents, characters Windows-1252 cannot hold and emoji.
std::string RandomText(Dice& dice);
// A word a search may find in the generated plans, or one it may not.
std::string RandomWord(Dice& dice);

}  // namespace velm::monkey
