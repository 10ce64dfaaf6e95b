// Tells how long a WAV file plays from its header, with no sound device open.
#pragma once

#include <filesystem>
#include <optional>

namespace silabeo {

class WavLength {
 public:
  // Seconds, or nothing (SDL_GetError says why) when SDL cannot read the file as WAV.
  static std::optional<float> ofFile(const std::filesystem::path& file);
};

}  // namespace silabeo
