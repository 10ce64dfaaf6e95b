// Reads the length of every clip in an assets folder from the Ogg headers, without decoding.
// A headless run then waits as long as the game does on a tablet. Names are resolved as the
// desktop resolves them (ClipFiles, through the one voices.tsv reader), so timelines match.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/log.h"

namespace silabeo {

class ClipLengths {
 public:
  // Seconds by clip name: every clip voices.tsv names, and every other sound by its file's
  // stem. Clips whose file is missing or no Ogg Vorbis are left out; bad manifest lines
  // are logged.
  static std::map<std::string, float> read(const std::filesystem::path& assets, Log& log);
  static std::map<std::string, float> read(const std::filesystem::path& assets);
};

}  // namespace silabeo
