#include "hosts/common/clip_files.h"

#include <system_error>

#include "hosts/common/own_take.h"

namespace silabeo {

namespace fs = std::filesystem;

ClipFiles::ClipFiles(fs::path assets, fs::path ownVoices, Log& log)
    : assets_(std::move(assets)), ownVoices_(std::move(ownVoices)), log_(log) {
  manifest_ = VoiceManifest::read(assets_ / "voices.tsv", log);
  // A missing folder of own recordings is none kept yet: it is made with the first take.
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

void ClipFiles::forget(const std::string& clip) {
  for (const auto& p : candidates(clip)) takes_.erase(p);
}

bool ClipFiles::usableTake(const fs::path& file) const {
  auto known = takes_.find(file);
  if (known != takes_.end()) return known->second;
  std::string why;
  bool usable = own_take::seconds(file, why).has_value();
  if (!usable && !why.empty())
    log_.error("ClipFiles: the own recording " + file.string() + " " + why +
               "; the game's own voice is heard instead");
  takes_[file] = usable;
  return usable;
}

std::optional<fs::path> ClipFiles::find(const std::string& clip) const {
  std::error_code ec;
  for (const auto& p : candidates(clip)) {
    bool own = !ownVoices_.empty() && p.parent_path() == ownVoices_;
    if (own ? fs::exists(fs::symlink_status(p, ec)) && usableTake(p) : fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

}  // namespace silabeo
