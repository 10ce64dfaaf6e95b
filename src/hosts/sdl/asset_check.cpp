#include "hosts/sdl/asset_check.h"

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <set>

#include "hosts/common/ogg_length.h"
#include "hosts/sdl/audio_device.h"
#include "hosts/common/clip_files.h"
#include "hosts/sdl/svg_picture.h"
#include "hosts/common/voice_manifest.h"

namespace silabeo {

namespace fs = std::filesystem;

namespace {

void checkPicture(const std::string& name, const fs::path& folder, std::vector<std::string>& out) {
  if (!plainFileStem(name)) {
    out.push_back("picture \"" + name + "\": not a file name");
    return;
  }
  fs::path file = folder / (name + ".svg");
  SvgPicture svg = SvgPicture::read(file);
  if (svg.state() == SvgPicture::State::Ready && svg.showsSomething()) return;
  out.push_back(file.string() + ": " + svg.problem());
}

void checkClip(const std::string& name, const ClipFiles& files, const AudioDevice& device,
               std::vector<std::string>& out, std::map<std::string, float>* lengths) {
  auto file = files.find(name);
  if (!file) {
    auto looked = files.candidates(name);
    out.push_back(looked.empty() ? "clip \"" + name + "\": not a file name"
                                 : looked.front().string() + ": missing (clip \"" + name + "\")");
    return;
  }
  // An Ogg Vorbis file tells its length in its last page: no need to decode every clip at
  // start-up (that took longer than everything else the game does before its first frame).
  // Other files (a parent's own WAV recordings) are decoded to know.
  if (file->extension() == ".ogg") {
    if (auto seconds = OggLength::ofFile(*file); seconds && *seconds > 0) {
      if (lengths != nullptr) (*lengths)[name] = *seconds;
      return;
    }
  }
  if (!device.open()) return;  // reported once for all clips
  Mix_Chunk* c = Mix_LoadWAV(file->c_str());
  if (c == nullptr) {
    out.push_back(file->string() + ": cannot be decoded (" + Mix_GetError() + ")");
    return;
  }
  float seconds = device.seconds(*c);
  if (seconds <= 0) out.push_back(file->string() + ": holds no sound");
  else if (lengths != nullptr) (*lengths)[name] = seconds;
  Mix_FreeChunk(c);
}

}  // namespace

std::vector<std::string> missingOrBrokenAssets(const std::vector<std::string>& pictures,
                                               const std::vector<std::string>& clips, const std::string& assetsDir,
                                               const std::string& ownVoicesDir,
                                               std::map<std::string, float>* lengths) {
  std::vector<std::string> out;
  Log notes;  // the checks' own lines; what matters is returned
  fs::path assets(assetsDir);

  std::set<std::string> seen;
  for (const auto& p : pictures)
    if (seen.insert(p).second) checkPicture(p, assets / "pictures", out);

  if (!clips.empty()) {
    ClipFiles files(assets, ownVoicesDir, notes);
    AudioDevice device(/*silent=*/true, notes);
    if (!device.open()) out.push_back("sound: no mixer to decode with; clips were not checked");
    seen.clear();
    for (const auto& c : clips)
      if (seen.insert(c).second) checkClip(c, files, device, out, lengths);
    // A skipped manifest line is a problem with a file too.
    for (const auto& p : files.manifest().problems()) out.push_back(p);
  }
  return out;
}

}  // namespace silabeo
