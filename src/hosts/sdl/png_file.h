// Writes a picture as a PNG file and says truly whether it reached the disk.
// The PNG is made in memory, then written, flushed and closed with every step checked, so a
// full disk or a device that takes nothing is a failure, not a picture "saved".
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

namespace silabeo {

class PngFile {
 public:
  // False with the reason in `why`; a partly written file is removed.
  static bool write(SDL_Surface& picture, const std::filesystem::path& file, std::string& why);
};

}  // namespace silabeo
