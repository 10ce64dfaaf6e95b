// Makes a microphone take fit to stand in for a shipped clip: leading and trailing silence
// trimmed, brought to the loudness of the shipped voices, and written as a mono WAV file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace silabeo {

class Recording {
 public:
  static constexpr float kSilence = 0.012f;     // about -38 dBFS: below it, a 10 ms window is silence
  static constexpr float kKeepAround = 0.06f;   // seconds kept before the first sound and after the last
  static constexpr float kTargetRms = 0.16f;    // about -16 dBFS, the level of the shipped voices' speech
  static constexpr float kPeak = 0.89f;         // about -1 dBFS: nothing is pushed beyond it

  // The part from a little before the first sound to a little after the last; empty when
  // nothing but silence was heard.
  static std::vector<float> trim(const std::vector<float>& samples, int sampleRate);
  // Louder or softer to the shipped voices' level; peaks are rounded off rather than clipped.
  static std::vector<float> level(const std::vector<float>& samples, int sampleRate);
  // Root mean square of the windows that are not silence (the speech itself).
  static float speechRms(const std::vector<float>& samples, int sampleRate);

  // 16-bit PCM, mono.
  static std::string wav(const std::vector<float>& samples, int sampleRate);
  // Seconds of sound in a WAV file written by wav(), or nullopt when it is not one.
  static std::optional<float> wavSeconds(const std::string& bytes);
};

}  // namespace silabeo
