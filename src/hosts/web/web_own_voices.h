// The parent's own recordings in a browser. The page keeps the takes in the browser's storage
// (IndexedDB) and plays them; this side knows which clips have one and how long each lasts,
// so that scenes are timed by the parent's voice. The page writes a kept take after the call
// returns: a write that fails takes the clip back to the voice it had (use()), and the host
// tells the game.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/documents.h"
#include "hosts/common/voice_manifest.h"
#include "engine/log.h"

namespace silabeo {

class WebOwnVoices {
 public:
  explicit WebOwnVoices(Log& log) : log_(log) {}

  // The site's voices.tsv, read once at start.
  void setManifest(VoiceManifest manifest) { manifest_ = std::move(manifest); }
  const VoiceManifest& manifest() const { return manifest_; }
  // The page's take for the clip is now this WAV (empty: none). False for a take that
  // cannot stand in for the clip (no clip of the manifest, not a WAV): it is not used.
  bool use(const std::string& clip, const std::string& wav);
  bool save(const std::string& clip, const std::string& wav);
  bool remove(const std::string& clip);
  std::vector<std::string> recorded() const;
  // Seconds of the clip's own take; negative when it has none.
  float seconds(const std::string& clip) const;
  // How the page's last write of a take (or of its removal) went: refused at the call, or as
  // the page learnt after it (stored).
  Keeping keeping() const { return keeping_; }
  void stored(Keeping how) { keeping_ = how; }

 private:
  VoiceManifest manifest_;
  Log& log_;
  std::map<std::string, float> seconds_;
  Keeping keeping_ = Keeping::Kept;
};

}  // namespace silabeo
