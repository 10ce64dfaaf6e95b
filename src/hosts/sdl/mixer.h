// Plays the game's sounds through SDL_mixer.
// Clips are loaded once by name; voices start now or after a delay measured on the
// host's own frame clock, and stop by id. The device rests (closed) once nothing has played
// for kRestAfter seconds and wakes before the next voice is due, so a still screen costs no
// audio thread.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hosts/sdl/audio_device.h"
#include "hosts/common/clip_files.h"
#include "engine/speakers.h"

namespace silabeo {

class Mixer {
 public:
  // mute: no sound device is opened; lengths are read from the files' headers.
  // openLater: the sound device is opened by openDevice() (after the first frame is shown,
  // so that a slow sound system does not hold the picture back); voices started before
  // then wait for it.
  Mixer(ClipFiles files, bool mute, Log& log, bool openLater = false);
  void openDevice();
  // Seconds of silence after which the device rests, and how early it wakes before a voice
  // that was scheduled ahead (opening one takes a moment; the voice still starts on time).
  static constexpr double kRestAfter = 1.0;
  static constexpr double kWakeAhead = 0.1;
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Seconds, or -1 when the clip has no file or cannot be decoded (logged once).
  float length(const std::string& clip);
  // Lengths measured elsewhere from the same files (the start-up check), taken as known.
  void remember(const std::map<std::string, float>& lengths);
  void start(const VoiceStart& voice);
  // The clip's file changed: it is decoded and measured afresh next time.
  void forget(const std::string& clip);
  // Plays WAV bytes once (a take being listened to), stopping the previous one.
  void playTake(const std::string& wav);
  void stop(VoiceId id);
  // Moves the mixer's clock on by one frame and starts the voices that are due.
  void advance(float seconds);

  const ClipFiles& files() const { return files_; }
  bool audible() const { return !mute_ && device_ && (resting_ ? heardBeforeRest_ : device_->open() && device_->audible()); }
  bool deviceOpen() const { return device_ && device_->open(); }
  bool resting() const { return resting_; }
  bool waiting(VoiceId id) const;
  // Seconds on its clock until it next has work: a waiting voice is due (or the device must
  // wake for it), or the device may rest; infinity when there is none.
  double secondsToNextWork() const;
  // How many voices have reached the device (muted ones never do).
  std::uint64_t voicesStarted() const { return started_; }

 private:
  // SDL_mixer's functions; only once something was decoded or the device opened.
  const MixerLibrary& mix() const { return *device_->library(); }
  Mix_Chunk* chunk(const std::string& clip);
  void noFile(const std::string& clip);  // logs what was looked for
  float measure(const std::string& clip);
  void play(VoiceId id, const std::string& clip);
  bool wakeDevice();
  double nextWaiting() const;  // on its clock; infinity when no voice waits
  double restAt() const;       // when the open device may rest; infinity while a voice is near
  void rest();
  void heardFor(double seconds);  // something plays from now for that long

  std::unique_ptr<AudioDevice> device_;  // none when muted
  ClipFiles files_;
  bool mute_;
  bool deviceWanted_ = false;  // opened later, not yet
  Log& log_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: looked for and not usable
  std::vector<Mix_Chunk*> retired_;  // forgotten while a channel may still play them
  Mix_Chunk* take_ = nullptr;
  int takeChannel_ = -1;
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
  bool resting_ = false;
  bool heardBeforeRest_ = false;
  double quietFrom_ = 0;  // on its clock: when what was last started ends
  std::uint64_t started_ = 0;
};

}  // namespace silabeo
