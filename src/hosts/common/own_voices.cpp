#include "hosts/common/own_voices.h"

#include <system_error>

#include "hosts/common/atomic_file.h"
#include "hosts/common/own_take.h"

namespace silabeo {

namespace fs = std::filesystem;

OwnVoices::OwnVoices(fs::path folder, const VoiceManifest& manifest, Log& log)
    : folder_(std::move(folder)), manifest_(manifest), log_(log) {}

std::string OwnVoices::stemOf(const std::string& clip) const {
  auto file = manifest_.fileOf(clip);
  return file && plainFileStem(*file) ? *file : "";
}

bool OwnVoices::save(const std::string& clip, const std::string& wav) {
  std::string stem = stemOf(clip);
  if (stem.empty() || folder_.empty()) {
    log_.error("OwnVoices: \"" + clip + "\" is no clip of the voice manifest; nothing kept");
    return false;
  }
  std::string error;
  if (!AtomicFile::write(folder_ / (stem + ".wav"), wav, error)) {
    log_.error("OwnVoices: " + error + "; the clip keeps the voice it had");
    return false;
  }
  // An earlier recording in OGG would still be found first: it is kept, under another name.
  std::error_code ec;
  fs::path ogg = folder_ / (stem + ".ogg");
  if (fs::exists(ogg, ec)) fs::rename(ogg, folder_ / (stem + ".ogg.anterior"), ec);
  log_.info("OwnVoices: " + (folder_ / (stem + ".wav")).string());
  return true;
}

bool OwnVoices::remove(const std::string& clip) {
  std::string stem = stemOf(clip);
  if (stem.empty() || folder_.empty()) return false;
  std::error_code ec;
  bool ok = true;
  for (const char* ext : {".wav", ".ogg"}) {
    fs::path p = folder_ / (stem + ext);
    if (fs::exists(fs::symlink_status(p, ec)) && !fs::remove(p, ec)) {
      log_.error("OwnVoices: " + p.string() + " cannot be removed (" + ec.message() + ")");
      ok = false;
    }
  }
  return ok;
}

// Whatever sits under the clip's name counts, a link or a pipe too: the grown-up sees it on the
// own-voice screen, is told it cannot be heard, and can remove it there.
std::optional<fs::path> OwnVoices::fileOf(const std::string& clip) const {
  std::string stem = stemOf(clip);
  std::error_code ec;
  for (const char* ext : {".wav", ".ogg"})
    if (!stem.empty() && fs::exists(fs::symlink_status(folder_ / (stem + ext), ec))) return folder_ / (stem + ext);
  return std::nullopt;
}

std::vector<std::string> OwnVoices::recorded() const {
  std::vector<std::string> out;
  for (const auto& [clip, text] : manifest_.lines())
    if (fileOf(clip)) out.push_back(clip);
  return out;
}

std::vector<std::string> OwnVoices::unheard() const {
  std::vector<std::string> out;
  for (const auto& [clip, text] : manifest_.lines()) {
    std::string why;
    if (auto file = fileOf(clip); file && !own_take::seconds(*file, why)) out.push_back(clip);
  }
  return out;
}

}  // namespace silabeo
