// The host's sound service: clip lengths, and starting and stopping the sounds the engine's
// Audio decides to play.
#pragma once

#include <cstdint>
#include <string>

namespace silabeo {

using VoiceId = std::uint32_t;

// One sound started by the engine: a one-shot or an object's audio source.
struct VoiceStart {
  VoiceId id = 0;
  std::string clip;
  float delay = 0;     // seconds before it is heard
  std::string source;  // the object whose audio source plays, empty for a one-shot
};

class Speakers {
 public:
  virtual ~Speakers() = default;

  // Length of a clip in seconds, or a negative number when it cannot be loaded.
  virtual float clipLength(const std::string& clip) = 0;
  virtual void startVoice(const VoiceStart& voice) = 0;
  virtual void stopVoice(VoiceId id) = 0;
};

// No speakers: every clip is silent and takes no time, so scenes go on at once.
class NoSpeakers final : public Speakers {
 public:
  float clipLength(const std::string& clip) override {
    (void)clip;
    return 0;
  }
  void startVoice(const VoiceStart& voice) override { (void)voice; }
  void stopVoice(VoiceId id) override { (void)id; }
};

}  // namespace silabeo
