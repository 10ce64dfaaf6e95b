#include "hosts/common/clip_files.h"

#include <system_error>

namespace silabeo {

namespace fs = std::filesystem;

ClipFiles::ClipFiles(fs::path assets, fs::path ownVoices, Log& log)
    : assets_(std::move(assets)), ownVoices_(std::move(ownVoices)) {
  manifest_ = VoiceManifest::read(assets_ / "voices.tsv", log);
  std::error_code ec;
  if (!ownVoices_.empty() && !fs::is_directory(ownVoices_, ec)) {
    log.error("ClipFiles: the folder of own recordings " + ownVoices_.string() + " does not exist; using the generated voices");
    ownVoices_.clear();
  }
}

std::vector<fs::path> ClipFiles::candidates(const std::string& clip) const {
  std::vector<fs::path> out;
  auto manifestFile = manifest_.fileOf(clip);
  std::string stem = manifestFile ? *manifestFile : clip;
  if (!plainFileStem(stem)) return out;
  // OGG is what ships; WAV is what a parent's recorder or a developer most likely has.
  auto add = [&](const fs::path& dir) {
    out.push_back(dir / (stem + ".ogg"));
    out.push_back(dir / (stem + ".wav"));
  };
  if (!ownVoices_.empty()) add(ownVoices_);
  add(assets_ / "voices");
  if (!manifestFile) add(assets_ / "sounds");
  return out;
}

std::optional<fs::path> ClipFiles::find(const std::string& clip) const {
  std::error_code ec;
  for (const auto& p : candidates(clip))
    if (fs::is_regular_file(p, ec)) return p;
  return std::nullopt;
}

}  // namespace silabeo
