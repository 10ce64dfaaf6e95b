// Holds the sound device that SDL_mixer decodes and plays through.
// Asked to be silent, or when no sound card answers, it runs on SDL's dummy driver:
// clips still decode (their lengths are known) and nothing is heard.
// It can rest: closed while nothing plays (an open device keeps a thread feeding it silence)
// and opened again, on the same driver, before the next sound. Without SDL_mixer (loaded
// here, see MixerLibrary) it stays closed and the game goes on without sound.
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
  // Closes the device and keeps the sound system, so that waking it is quick.
  void rest();
  // Opens it again; true when it plays in the same format as before (what was decoded for
  // it still fits). A device that cannot be opened again stays closed, logged.
  bool wake();
  bool audible() const { return open_ && !silent_; }
  // SDL_mixer's functions; null when it could not be loaded (then nothing was ever decoded).
  const MixerLibrary* library() const { return mix_; }
  // Seconds of sound in a chunk decoded for this device.
  float seconds(const Mix_Chunk& chunk) const;

 private:
  bool start(bool dummy);
  bool openMixer();
  bool readSpec();
  Log& log_;
  const MixerLibrary* mix_ = nullptr;
  bool silent_;
  bool subsystem_ = false;
  bool open_ = false;
  int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
  unsigned format_ = 0;
};

}  // namespace silabeo
