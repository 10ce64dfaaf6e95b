#include "hosts/sdl/asset_check.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "hosts/common/ogg_length.h"
#include "hosts/sdl/asset_stamp.h"
#include "hosts/sdl/share_out.h"
#include "hosts/common/wav_length.h"
#include "hosts/common/clip_files.h"
#include "hosts/sdl/svg_picture.h"
#include "hosts/common/voice_manifest.h"

namespace silabeo {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> checkPicture(const std::string& name, const fs::path& folder) {
  if (!plainFileStem(name)) return "picture \"" + name + "\": not a file name";
  fs::path file = folder / (name + ".svg");
  SvgPicture svg = SvgPicture::read(file);
  if (svg.state() == SvgPicture::State::Ready && svg.showsSomething()) return std::nullopt;
  return file.string() + ": " + svg.problem();
}

// Drawing every picture once is most of a first start's wait: the pictures are shared out
// among a few threads (each one parses and rasterises on its own), and the lines come back
// in the order the pictures were named.
void checkPictures(const std::vector<std::string>& names, const fs::path& folder, std::vector<std::string>& out) {
  constexpr std::size_t kPicturesPerThread = 8;
  constexpr std::size_t kMostThreads = 8;
  std::vector<std::optional<std::string>> found(names.size());
  shareOut(names.size(), std::min<std::size_t>(kMostThreads, names.size() / kPicturesPerThread + 1),
           [&](std::size_t i) { found[i] = checkPicture(names[i], folder); });
  for (auto& f : found)
    if (f) out.push_back(std::move(*f));
}

void checkClip(const std::string& name, const ClipFiles& files, std::vector<std::string>& out,
               std::map<std::string, float>* lengths) {
  auto file = files.find(name);
  if (!file) {
    auto looked = files.candidates(name);
    out.push_back(looked.empty() ? "clip \"" + name + "\": not a file name"
                                 : looked.front().string() + ": missing (clip \"" + name + "\")");
    return;
  }
  // An Ogg Vorbis file tells its length in its last page, a WAV file in its header: no
  // sound device is opened and nothing is decoded just to check and time the clips.
  float seconds = 0;
  if (file->extension() == ".ogg") {
    auto s = OggLength::ofFile(*file);
    if (!s) {
      out.push_back(file->string() + ": cannot be decoded (no Ogg Vorbis stream)");
      return;
    }
    seconds = *s;
  } else {
    std::string why;
    auto s = WavLength::ofFile(*file, why);
    if (!s) {
      out.push_back(file->string() + ": cannot be decoded (" + why + ")");
      return;
    }
    seconds = *s;
  }
  if (seconds <= 0) out.push_back(file->string() + ": holds no sound");
  else if (lengths != nullptr) (*lengths)[name] = seconds;
}

}  // namespace

std::vector<std::string> missingOrBrokenAssets(const std::vector<std::string>& pictures,
                                               const std::vector<std::string>& clips, const std::string& assetsDir,
                                               const std::string& ownVoicesDir,
                                               std::map<std::string, float>* lengths, const fs::path& stamp) {
  std::vector<std::string> out;
  Log notes;  // the checks' own lines; what matters is returned
  fs::path assets(assetsDir);
  std::string fingerprint;
  if (!stamp.empty()) {
    fingerprint = AssetStamp::fingerprint(pictures, clips, assets, ownVoicesDir);
    if (auto kept = AssetStamp::read(stamp, fingerprint)) {
      if (lengths != nullptr) *lengths = std::move(*kept);
      return out;
    }
  }
  std::map<std::string, float> measured;
  if (lengths == nullptr) lengths = &measured;

  std::set<std::string> seen;
  std::vector<std::string> once;
  for (const auto& p : pictures)
    if (seen.insert(p).second) once.push_back(p);
  checkPictures(once, assets / "pictures", out);

  if (!clips.empty()) {
    ClipFiles files(assets, ownVoicesDir, notes);
    seen.clear();
    for (const auto& c : clips)
      if (seen.insert(c).second) checkClip(c, files, out, lengths);
    // A skipped manifest line is a problem with a file too.
    for (const auto& p : files.manifest().problems()) out.push_back(p);
  }
  // Only a check that passed is remembered: a broken file is named at every start.
  if (!stamp.empty() && out.empty()) AssetStamp::write(stamp, fingerprint, *lengths);
  return out;
}

}  // namespace silabeo
