/*
 * Locates the assets folder and measures its Ogg clips in seconds. The path from thisExecutable is
 * what findAssets searches from, and the folder it finds is what read expects.
 */
#include "hosts/headless/clip_lengths.h"

#include <fstream>
#include <string>
#include <system_error>

#include "hosts/common/ogg_length.h"
#include "platform/text.h"

namespace silabeo {

namespace fs = std::filesystem;

fs::path ClipLengths::thisExecutable(const std::string& argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) return exe;
  return argv0.empty() ? fs::path() : fs::absolute(argv0, ec);
}

// For /app/build/game the order is /app/assets, /app/build/assets, then assets in the current
// folder. The first that holds voices.tsv wins, so a bare folder of that name is passed over.
std::optional<fs::path> ClipLengths::findAssets(const fs::path& executable) {
  std::error_code ec;
  fs::path exe = executable.empty() ? fs::path() : fs::absolute(executable, ec);
  std::vector<fs::path> candidates;
  if (!exe.empty()) {
    candidates.push_back(exe.parent_path().parent_path() / "assets");
    candidates.push_back(exe.parent_path() / "assets");
  }
  candidates.push_back(fs::current_path(ec) / "assets");
  for (const fs::path& c : candidates)
    if (fs::is_regular_file(c / "voices.tsv", ec)) return c;
  return std::nullopt;
}

std::map<std::string, float> ClipLengths::read(const fs::path& assets) {
  std::map<std::string, float> out;
  std::ifstream manifest(assets / "voices.tsv");
  std::string line;
  while (std::getline(manifest, line)) {
    std::vector<std::string> fields = text::split(line, '\t');
    if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) continue;
    // Plain assignment lets a later line for the same clip replace an earlier one.
    if (auto len = OggLength::ofFile(assets / "voices" / (fields[1] + ".ogg"))) out[fields[0]] = *len;
  }
  std::error_code ec;
  for (fs::directory_iterator it(assets / "sounds", ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".ogg") continue;
    // emplace keeps an entry that is already there, so a spoken clip from voices.tsv wins over a
    // sound file with the same stem.
    if (auto len = OggLength::ofFile(p)) out.emplace(p.stem().string(), *len);
  }
  return out;
}

}  // namespace silabeo
