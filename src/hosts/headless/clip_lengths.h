// Reads the real length of every clip from the assets folder, for command-line runs.
// A headless run then waits as long as the game does on a tablet.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace silabeo {

class ClipLengths {
 public:
  // The assets folder beside the executable's folder (../assets from build/), in it, or
  // in the current folder; nothing when none of them holds voices.tsv.
  static std::optional<std::filesystem::path> findAssets(const std::filesystem::path& executable);
  // The running program's file, from the system when it says so, else from argv[0].
  static std::filesystem::path thisExecutable(const std::string& argv0);
  // Seconds by clip name: spoken clips through voices.tsv (name, file, text), other
  // sounds by their file's stem. Files that cannot be read are left out.
  static std::map<std::string, float> read(const std::filesystem::path& assets);
};

}  // namespace silabeo
