#pragma once

#include <cstdint>
#include <ctime>
#include <random>

namespace velm {

// A source of random numbers; tests put in their own to fix what is chosen.
class RandomNumbers {
 public:
  virtual ~RandomNumbers() = default;
  // A number from 0 to 32767.
  virtual int Next() = 0;
};

// Seeded with the time it is made at, so each start of the program differs.
class TimeSeededRandomNumbers : public RandomNumbers {
 public:
  TimeSeededRandomNumbers() : engine_(static_cast<std::uint32_t>(std::time(nullptr))) {}
  int Next() override { return static_cast<int>(engine_() % 32768); }

 private:
  std::minstd_rand engine_;
};

}  // namespace velm
