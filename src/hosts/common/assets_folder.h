// Finds the game's assets folder, the same way for every host.
// The folder given on the command line, else the one the setting assets.dir names, else
// one found from the running program: an installed game's (../share/games/silabeo beside
// games/, as Debian lays it out, or beside libexec/silabeo/ for the desktop program), then
// the source tree's (a build folder inside it).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"

namespace silabeo {

class AssetsFolder {
 public:
  struct Search {
    std::string option;             // --assets-dir; empty when not given
    std::string setting;            // assets.dir; empty when not set
    std::filesystem::path program;  // the running program's file; empty when unknown
    std::filesystem::path workingDir;  // looked in last; empty: not looked in
  };

  // A folder with pictures/ or voices.tsv in it.
  static bool looksLikeAssets(const std::filesystem::path& dir);
  // Every place looked at, in the order looked: the option, the setting, then the places
  // beside the program, then the working folder's assets/.
  static std::vector<std::filesystem::path> places(const Search& search);
  // The first place that looks like assets. A given option or setting that does not is
  // logged, and the search goes on; finding none is logged too.
  static std::optional<std::filesystem::path> find(const Search& search, Log& log);
  // The running program's file, from the system when it says so, else from argv[0].
  static std::filesystem::path runningProgram(const std::string& argv0 = "");
};

}  // namespace silabeo
