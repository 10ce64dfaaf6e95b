/*
 * Builds an ordered list of candidate folders and takes the first that holds the expected
 * contents. places() only composes paths; find() tests them against the disk and logs what fails.
 * Both skip empty fields, so a caller fills in just what it knows.
 */
#include "hosts/common/assets_folder.h"

#include <system_error>

#include "engine/settings_keys.h"

namespace silabeo {

namespace fs = std::filesystem;

bool AssetsFolder::looksLikeAssets(const fs::path& dir) {
  // The error_code overloads make an unreadable or missing folder count as no match instead of
  // throwing.
  std::error_code ec;
  return !dir.empty() && (fs::is_directory(dir / "pictures", ec) || fs::is_regular_file(dir / "voices.tsv", ec));
}

std::vector<fs::path> AssetsFolder::places(const Search& s) {
  std::vector<fs::path> out;
  if (!s.option.empty()) out.emplace_back(s.option);
  if (!s.setting.empty()) out.emplace_back(s.setting);
  if (!s.program.empty()) {
    fs::path dir = s.program.parent_path();
    // From /usr/games/silabeo this gives /usr/games/../share/games/silabeo, which is
    // /usr/share/games/silabeo.
    out.push_back(dir / ".." / "share" / "games" / "silabeo");  // /usr/games/silabeo
    out.push_back(dir / ".." / ".." / "share" / "games" / "silabeo");  // /usr/libexec/silabeo/silabeo-desktop
    // A build folder in the source tree, one to three levels down (build/, build/tests/sdl/).
    out.push_back(dir / ".." / "assets");
    out.push_back(dir / ".." / ".." / "assets");
    out.push_back(dir / ".." / ".." / ".." / "assets");
  }
  if (!s.workingDir.empty()) out.push_back(s.workingDir / "assets");
  return out;
}

std::optional<fs::path> AssetsFolder::find(const Search& s, Log& log) {
  for (const auto& [given, what] : {std::pair{s.option, "--assets-dir"}, std::pair{s.setting, setting::kAssetsDir}})
    if (!given.empty() && !looksLikeAssets(given))
      log.error("AssetsFolder: " + std::string(what) + " names " + given +
                ", which has no pictures/ nor voices.tsv; looking elsewhere");
  // places() puts the option and setting first, so indexes below this count are the user's own.
  // With both set, 0 and 1 are returned untouched and 2 onwards lose their ".." parts.
  std::size_t given = (s.option.empty() ? 0 : 1) + (s.setting.empty() ? 0 : 1);
  std::vector<fs::path> all = places(s);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!looksLikeAssets(all[i])) continue;
    if (i < given) return all[i];  // as the user wrote it
    std::error_code ec;
    fs::path clean = fs::weakly_canonical(all[i], ec);
    return ec ? all[i] : clean;
  }
  log.error("AssetsFolder: no assets folder found beside the program; give one with --assets-dir");
  return std::nullopt;
}

fs::path AssetsFolder::runningProgram(const std::string& argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) return exe;
  // An empty path makes places() leave out the folders beside the program; absolute() only
  // prefixes the working directory and does not search PATH.
  return argv0.empty() ? fs::path() : fs::absolute(argv0, ec);
}

}  // namespace silabeo
