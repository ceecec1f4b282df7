#pragma once

namespace velm {

// The program's short sounds by wave number (102 celebrate, 103 check).
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(int waveId) = 0;
};

}  // namespace velm
