/*
 * Tries candidate folders in a fixed order and returns the first that holds a pictures folder or a
 * voices.tsv.
 */
#include "hosts/sdl/assets_folder.h"

#include <SDL2/SDL.h>

#include <system_error>
#include <vector>

namespace silabeo {

namespace fs = std::filesystem;

bool AssetsFolder::looksLikeAssets(const fs::path& dir) {
  // With an error code, a path that cannot be examined counts as no match instead of throwing.
  std::error_code ec;
  return fs::is_directory(dir / "pictures", ec) || fs::is_regular_file(dir / "voices.tsv", ec);
}

fs::path AssetsFolder::find(const std::string& option, const std::string& setting, Log& log) {
  // A given folder that fails the test is logged and the search goes on.
  for (const auto& [given, what] : {std::pair{option, "--assets-dir"}, std::pair{setting, "assets.dir"}}) {
    if (given.empty()) continue;
    if (looksLikeAssets(given)) return given;
    log.error(std::string(what) + " names " + given + ", which has no pictures/ nor voices.tsv; looking elsewhere");
  }
  std::vector<fs::path> near;
  if (char* base = SDL_GetBasePath()) {
    fs::path b(base);
    SDL_free(base);
    near = {b / "assets", b / ".." / "assets", b / ".." / "share" / "silabeo" / "assets", b / ".." / ".." / "assets",
            b / ".." / ".." / ".." / "assets"};
  }
  // The working directory comes last, and is the only candidate left when SDL reports no base
  // path.
  near.push_back(fs::current_path() / "assets");
  for (const auto& p : near)
    if (looksLikeAssets(p)) return fs::weakly_canonical(p);
  log.error("no assets folder found beside the program; give one with --assets-dir");
  // This path has not passed the test; callers get a name to report, not a usable folder.
  return option.empty() ? fs::path("assets") : fs::path(option);
}

}  // namespace silabeo
