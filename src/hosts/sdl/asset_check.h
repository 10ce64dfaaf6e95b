// Checks the files behind picture and clip names by loading each one.
// Start-up can then name every missing or broken file at once instead of failing later.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace silabeo {

// One line per bad file ("<path>: missing", "<path>: cannot be decoded (...)"), and per bad
// line of the clip manifest; empty when everything loads. ownVoicesDir may be empty.
// When lengths is given it gets the seconds of each clip that decoded, by name, so that
// the game need not decode them all again just to time its scenes. With a stamp file, a
// check that passed is remembered there and not repeated while the files are unchanged.
std::vector<std::string> missingOrBrokenAssets(const std::vector<std::string>& pictures,
                                               const std::vector<std::string>& clips, const std::string& assetsDir,
                                               const std::string& ownVoicesDir = "",
                                               std::map<std::string, float>* lengths = nullptr,
                                               const std::filesystem::path& stamp = {});

}  // namespace silabeo
