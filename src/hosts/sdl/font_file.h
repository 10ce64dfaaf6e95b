// Lists the fonts the game may write with, best first.
// The file a setting names, then Andika (SIL), made for beginning readers, wherever the
// game's folder or the system has it; the text cache takes the first that works.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"

namespace silabeo {

struct FontFile {
  // The folders searched for Andika after assets/fonts.
  static std::vector<std::filesystem::path> systemFolders();
  // Empty when none is found (logged).
  static std::vector<std::filesystem::path> candidates(const std::string& setting, const std::filesystem::path& assets,
                                                       const std::vector<std::filesystem::path>& folders, Log& log);
};

}  // namespace silabeo
