/*
 * Tracks when each started voice ends on the app's clock and answers from that alone whether it
 * plays; the speakers are only told to start and stop. Starting a sound first drops ended voices,
 * then stops any speech it would overlap.
 */
#include "engine/audio.h"

#include <vector>

#include "engine/app.h"

namespace silabeo {

AudioClip Audio::clip(const std::string& name) {
  auto it = lengths_.find(name);
  if (it == lengths_.end()) {
    float len = app_.speakers_.clipLength(name);
    if (len < 0) {
      if (reported_.insert(name).second) app_.log().error("Audio: missing sound clip: " + name);
      // Length 0 is stored too, so a missing clip isn't asked for again until reload.
      len = 0;
    }
    it = lengths_.emplace(name, len).first;
  }
  return AudioClip{name, it->second};
}

VoiceId Audio::playClipAtPoint(const AudioClip& clip, Vec3 point) {
  (void)point;
  return start(clip, 0, "");
}

VoiceId Audio::start(const AudioClip& clip, float delay, const std::string& source) {
  double now = app_.preciseTime();
  forget(now);
  if (!clip.valid()) {
    if (reported_.insert("").second) app_.log().error("Audio: a sound was played with no clip");
    // Ids begin at 1, so 0 can mean no voice.
    return 0;
  }
  bool speech = isSpeech_ && isSpeech_(clip.name);
  if (speech) {
    // A voice that ends by the time this one is heard may finish; any other gives way.
    constexpr double kSlack = 1e-4;
    // Ids are gathered first because stop erases from voices_, which would break the loop. At time
    // 10 with delay 2, speech ending at 11.5 stays; speech ending at 12.5 is stopped.
    std::vector<VoiceId> overlapping;
    for (const auto& [id, v] : voices_)
      if (v.speech && v.endsAt > now + delay + kSlack) overlapping.push_back(id);
    for (VoiceId id : overlapping) stop(id);
  }
  VoiceId id = next_++;
  // The delay is included, so a waiting voice already counts as playing.
  voices_[id] = Voice{now + delay + clip.length, speech};
  app_.speakers_.startVoice(VoiceStart{id, clip.name, delay, source});
  return id;
}

void Audio::stop(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  bool playing = it->second.endsAt > app_.preciseTime();
  voices_.erase(it);
  if (playing) app_.speakers_.stopVoice(id);
}

bool Audio::isPlaying(VoiceId id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && it->second.endsAt > app_.preciseTime();
}

void Audio::stopAll() {
  double now = app_.preciseTime();
  for (const auto& [id, v] : voices_)
    if (v.endsAt > now) app_.speakers_.stopVoice(id);
  voices_.clear();
}

void Audio::forget(double now) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.endsAt <= now)
      it = voices_.erase(it);
    else
      ++it;
  }
}

}  // namespace silabeo
