#pragma once

namespace velm {

// The program's short sounds by wave number.
class SoundPlayer {
 public:
  static constexpr int kCelebrate = 102;
  static constexpr int kCheck = 103;
  static constexpr int kInformationBeep = 64;

  virtual ~SoundPlayer() = default;
  virtual void Play(int waveId) = 0;
};

}  // namespace velm
