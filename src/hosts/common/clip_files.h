// Finds the sound file a clip name stands for.
// The parent's own recordings first, then the generated voices (through the manifest,
// or by name), then the other sounds. A recording of the parent's that cannot be played is
// passed over for the shipped clip, with a log line: it is theirs, not a broken asset of ours.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/voice_manifest.h"
#include "engine/log.h"

namespace silabeo {

class ClipFiles {
 public:
  // ownVoices may be empty; its files use the same names as assets/voices.
  ClipFiles(std::filesystem::path assets, std::filesystem::path ownVoices, Log& log);

  // Every file that could hold the clip, best first (empty for a name that is no file name).
  std::vector<std::filesystem::path> candidates(const std::string& clip) const;
  std::optional<std::filesystem::path> find(const std::string& clip) const;
  const VoiceManifest& manifest() const { return manifest_; }
  // The clip's recording changed: it is judged afresh when next found.
  void forget(const std::string& clip);

 private:
  bool usableTake(const std::filesystem::path& file) const;
  std::filesystem::path assets_;
  std::filesystem::path ownVoices_;
  VoiceManifest manifest_;
  Log& log_;
  mutable std::map<std::filesystem::path, bool> takes_;  // each take is judged, and logged, once
};

}  // namespace silabeo
