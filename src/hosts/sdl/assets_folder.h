// Finds the game's assets folder.
// The one given on the command line, else the one a setting names, else one beside the
// executable (installed or in a build tree).
#pragma once

#include <filesystem>
#include <string>

#include "platform/log.h"

namespace silabeo {

struct AssetsFolder {
  static bool looksLikeAssets(const std::filesystem::path& dir);
  static std::filesystem::path find(const std::string& option, const std::string& setting, Log& log);
};

}  // namespace silabeo
