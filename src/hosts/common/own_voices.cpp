#include "hosts/common/own_voices.h"

#include <system_error>

#include "hosts/common/atomic_file.h"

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
    if (fs::exists(p, ec) && !fs::remove(p, ec)) {
      log_.error("OwnVoices: " + p.string() + " cannot be removed (" + ec.message() + ")");
      ok = false;
    }
  }
  return ok;
}

std::optional<fs::path> OwnVoices::fileOf(const std::string& clip) const {
  std::string stem = stemOf(clip);
  std::error_code ec;
  for (const char* ext : {".wav", ".ogg"})
    if (!stem.empty() && fs::is_regular_file(folder_ / (stem + ext), ec)) return folder_ / (stem + ext);
  return std::nullopt;
}

std::vector<std::string> OwnVoices::recorded() const {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& [clip, text] : manifest_.lines()) {
    std::string stem = stemOf(clip);
    if (!stem.empty() && (fs::is_regular_file(folder_ / (stem + ".wav"), ec) ||
                          fs::is_regular_file(folder_ / (stem + ".ogg"), ec)))
      out.push_back(clip);
  }
  return out;
}

}  // namespace silabeo
