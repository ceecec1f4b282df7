#pragma once

#include <QObject>
#include <memory>

#include "platform/sound_player.h"

class QSoundEffect;

namespace velm {

// Plays the program's two short sounds, silent where there is no audio
// device, and the system's information beep.
class SoundEffects : public SoundPlayer {
 public:
  SoundEffects();
  ~SoundEffects();
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  // A new sound replaces one still playing.
  void Play(int waveId) override;

 private:
  std::unique_ptr<QSoundEffect> celebrate_;
  std::unique_ptr<QSoundEffect> check_;
};

}  // namespace velm
