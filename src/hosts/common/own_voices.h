// The folder of the parent's own recordings on the desktop: a kept take is written there
// atomically under the clip's file name, and removing it brings back the shipped voice.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/voice_manifest.h"
#include "engine/log.h"

namespace silabeo {

class OwnVoices {
 public:
  OwnVoices(std::filesystem::path folder, const VoiceManifest& manifest, Log& log);

  bool save(const std::string& clip, const std::string& wav);
  bool remove(const std::string& clip);
  // Clips of the manifest that have a recording in the folder.
  std::vector<std::string> recorded() const;
  // Recorded clips whose take cannot be played: the shipped voice is heard for them.
  std::vector<std::string> unheard() const;
  const std::filesystem::path& folder() const { return folder_; }
  // The kept recording of a clip, if there is one.
  std::optional<std::filesystem::path> fileOf(const std::string& clip) const;

 private:
  std::string stemOf(const std::string& clip) const;
  std::filesystem::path folder_;
  const VoiceManifest& manifest_;
  Log& log_;
};

}  // namespace silabeo
