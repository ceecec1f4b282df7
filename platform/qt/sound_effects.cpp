#include "platform/qt/sound_effects.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

namespace velm {
namespace {

std::unique_ptr<QSoundEffect> LoadSound(int waveId) {
  auto effect = std::make_unique<QSoundEffect>();
  effect->setSource(QUrl(QString("qrc:/sounds/%1.wav").arg(waveId)));
  return effect;
}

}  // namespace

SoundEffects::SoundEffects() = default;
SoundEffects::~SoundEffects() = default;

void SoundEffects::Play(int waveId) {
  if (waveId == kInformationBeep) {
    QApplication::beep();
    return;
  }
  // Loaded on first use, so a run that plays nothing opens no audio device.
  if (!celebrate_) {
    celebrate_ = LoadSound(kCelebrate);
    check_ = LoadSound(kCheck);
  }
  celebrate_->stop();
  check_->stop();
  if (waveId == kCelebrate) celebrate_->play();
  if (waveId == kCheck) check_->play();
}

}  // namespace velm
