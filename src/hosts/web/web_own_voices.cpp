/*
 * Keeps the length in seconds of each clip that has a parent's recording, while the page keeps the
 * recordings themselves. Lengths come in through use for takes the page holds and through save for
 * new ones; both accept only clips of the manifest whose bytes parse as WAV, so the manifest has
 * to be set first.
 */
#include "hosts/web/web_own_voices.h"

#include "hosts/web/page_calls.h"
#include "engine/recording.h"

namespace silabeo {

namespace {

// Far beyond the longest take the screen makes (twelve seconds, about half a megabyte).
constexpr std::size_t kLargest = 8u << 20;

}  // namespace

bool WebOwnVoices::use(const std::string& clip, const std::string& wav) {
  if (wav.empty()) {
    // With no length kept, seconds answers -1 and WebHost::clipLength asks the page instead.
    seconds_.erase(clip);
    return true;
  }
  if (wav.size() > kLargest) {
    log_.error("WebOwnVoices: the stored recording of " + clip + " is too large to be one the game made; not used");
    return false;
  }
  if (!manifest_.fileOf(clip)) {
    log_.error("WebOwnVoices: the stored recording \"" + clip + "\" is no clip of the voice manifest; not used");
    return false;
  }
  auto s = Recording::wavSeconds(wav);
  if (!s) {
    log_.error("WebOwnVoices: the stored recording of " + clip + " is no WAV file; the shipped voice is used");
    return false;
  }
  seconds_[clip] = *s;
  return true;
}

bool WebOwnVoices::save(const std::string& clip, const std::string& wav) {
  auto s = Recording::wavSeconds(wav);
  if (!manifest_.fileOf(clip) || !s) {
    log_.error("WebOwnVoices: \"" + clip + "\" is no clip of the voice manifest, or the take no WAV; nothing kept");
    return false;
  }
  char why[512] = {0};
  if (silabeo_page_own_voice_save(clip.c_str(), reinterpret_cast<const unsigned char*>(wav.data()),
                                  static_cast<int>(wav.size()), why, sizeof why) == 0) {
    log_.error("WebOwnVoices: the recording of " + clip + " cannot be kept (" + why + "); the clip keeps the voice it had");
    keeping_ = Keeping::Refused;  // until the page says how, once the call is over
    return false;
  }
  // Set as soon as the page accepts the take; if the write fails later, use replaces or erases
  // this length.
  seconds_[clip] = *s;
  log_.info("WebOwnVoices: " + clip + " in the browser's storage");
  return true;
}

bool WebOwnVoices::remove(const std::string& clip) {
  if (!manifest_.fileOf(clip)) return false;
  char why[512] = {0};
  if (silabeo_page_own_voice_remove(clip.c_str(), why, sizeof why) == 0) {
    log_.error("WebOwnVoices: the recording of " + clip + " cannot be removed (" + why + ")");
    keeping_ = Keeping::Refused;
    return false;
  }
  // Erased only after the page agreed, so a failed removal leaves the length in place.
  seconds_.erase(clip);
  return true;
}

std::vector<std::string> WebOwnVoices::recorded() const {
  std::vector<std::string> out;
  // Walking the manifest gives the clips in the order of its lines.
  for (const auto& [clip, text] : manifest_.lines())
    if (seconds_.count(clip) != 0) out.push_back(clip);
  return out;
}

float WebOwnVoices::seconds(const std::string& clip) const {
  auto it = seconds_.find(clip);
  // Negative because callers take 0 or more as a real length.
  return it != seconds_.end() ? it->second : -1.0f;
}

}  // namespace silabeo
