// The run's sounds: clips by name, one-shots, audio sources, and stopping them all.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/audio_clip.h"
#include "engine/speakers.h"
#include "engine/math.h"

namespace silabeo {

class App;

class Audio {
 public:
  explicit Audio(App& app) : app_(app) {}

  // A clip by name with its length; a clip that cannot be loaded is logged once
  // and comes back with length 0, so the game goes on silently.
  AudioClip clip(const std::string& name);

  // Plays a clip once; positional effects are not modelled, so the point is ignored.
  // The clip's sound changed (a parent recorded it, or went back to the shipped voice):
  // its length is asked again, so scenes built from now on use the new one.
  void reload(const std::string& name) {
    lengths_.erase(name);
    reported_.erase(name);
  }

  VoiceId playClipAtPoint(const AudioClip& clip, Vec3 point = {});
  VoiceId start(const AudioClip& clip, float delay, const std::string& source);
  void stop(VoiceId id);
  bool isPlaying(VoiceId id) const;
  // Every sound of the scene, one-shots included.
  void stopAll();

  // Which clips are speech: speech that is started stops at once every speech that would
  // still be sounding (or waiting to sound) when the new one is heard, so two voices never
  // sound at once and the newest wins; speech that ends before a delayed one begins is left
  // to finish. Effects mix freely with everything. No rule: every clip mixes freely.
  void setSpeechRule(std::function<bool(const std::string& clip)> isSpeech) { isSpeech_ = std::move(isSpeech); }

 private:
  struct Voice {
    double endsAt;
    bool speech;
  };
  void forget(double now);
  App& app_;
  std::map<std::string, float> lengths_;
  std::set<std::string> reported_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  std::function<bool(const std::string&)> isSpeech_;
};

}  // namespace silabeo
