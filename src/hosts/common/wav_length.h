// Tells how long a WAV file plays from its chunks, with no sound device open and nothing decoded.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace silabeo {

class WavLength {
 public:
  static constexpr std::size_t kMostBytes = 64u << 20;  // a shipped sound or a parent's take

  // Seconds of plain PCM (8 to 32 bits, integer or float, any number of channels), or nothing
  // with `why` when the bytes are no such WAV file or hold no sound.
  static std::optional<float> ofBytes(std::string_view bytes, std::string& why);
  // The same for a file, read through BoundedFile.
  static std::optional<float> ofFile(const std::filesystem::path& file, std::string& why);
};

}  // namespace silabeo
