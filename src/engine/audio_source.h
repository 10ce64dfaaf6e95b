// An object's own sound: one clip that can be played, played after a delay and stopped.
#pragma once

#include "engine/audio_clip.h"
#include "engine/speakers.h"

namespace silabeo {

class GameObject;

class AudioSource {
 public:
  AudioClip clip;

  void play();
  void playDelayed(float seconds);
  void stop();
  bool isPlaying() const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  VoiceId voice_ = 0;
};

}  // namespace silabeo
