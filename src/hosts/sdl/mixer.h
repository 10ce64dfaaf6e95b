// Plays the game's sounds through SDL_mixer.
// Clips are loaded once by name; voices start now or after a delay measured on the
// host's own frame clock, and stop by id.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hosts/sdl/audio_device.h"
#include "hosts/common/clip_files.h"
#include "platform/host.h"

namespace silabeo {

class Mixer {
 public:
  // mute: lengths are still measured from the decoded clips, nothing is played.
  Mixer(ClipFiles files, bool mute, Log& log);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Seconds, or -1 when the clip has no file or cannot be decoded (logged once).
  float length(const std::string& clip);
  // Lengths measured elsewhere from the same files (the start-up check), taken as known.
  void remember(const std::map<std::string, float>& lengths);
  void start(const VoiceStart& voice);
  void stop(VoiceId id);
  // Moves the mixer's clock on by one frame and starts the voices that are due.
  void advance(float seconds);

  bool audible() const { return !mute_ && device_.audible(); }
  bool waiting(VoiceId id) const;
  // How many voices have reached the device (muted ones never do).
  std::uint64_t voicesStarted() const { return started_; }

 private:
  Mix_Chunk* chunk(const std::string& clip);
  void play(VoiceId id, const std::string& clip);

  AudioDevice device_;
  ClipFiles files_;
  bool mute_;
  Log& log_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: looked for and not usable
  // Lengths of clips not played yet: a scene names many clips, and keeping every one
  // decoded just to know its length would cost tens of megabytes.
  std::map<std::string, float> lengths_;
  struct Waiting {
    VoiceId id;
    std::string clip;
    double at;
  };
  std::vector<Waiting> waiting_;
  std::vector<VoiceId> channelVoice_;  // which voice each mixer channel was last given
  double now_ = 0;
  std::uint64_t started_ = 0;
};

}  // namespace silabeo
