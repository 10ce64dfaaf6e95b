// Holds the sound device that SDL_mixer decodes and plays through.
// Asked to be silent, or when no sound card answers, it runs on SDL's dummy driver:
// clips still decode (their lengths are known) and nothing is heard. Without SDL_mixer
// (loaded here, see MixerLibrary) it stays closed and the game goes on without sound.
#pragma once

#include <SDL2/SDL_mixer.h>

#include "hosts/sdl/mixer_library.h"

#include "engine/log.h"

namespace silabeo {

class AudioDevice {
 public:
  AudioDevice(bool silent, Log& log);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return open_; }
  // SDL_mixer's functions; only while open().
  const MixerLibrary& library() const { return *mix_; }
  bool audible() const { return open_ && !silent_; }
  // Seconds of sound in a chunk decoded for this device.
  float seconds(const Mix_Chunk& chunk) const;

 private:
  bool start(bool dummy);
  const MixerLibrary* mix_ = nullptr;
  bool silent_;
  bool subsystem_ = false;
  bool open_ = false;
  int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
};

}  // namespace silabeo
