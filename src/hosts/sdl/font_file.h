// Finds the font the game writes with.
// The file a setting names, else Andika (SIL), made for beginning readers, wherever the
// system or the game's folder has it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/log.h"

namespace silabeo {

struct FontFile {
  // Empty when none is found (logged).
  static std::filesystem::path find(const std::string& setting, const std::filesystem::path& assets, Log& log);
};

}  // namespace silabeo
