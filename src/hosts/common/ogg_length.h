// Tells how long an Ogg Vorbis file plays, without decoding it.
// The granule position of the last page (samples) over the identification header's sample rate.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace silabeo {

class OggLength {
 public:
  // Seconds, or nothing when the file is missing or is no Ogg Vorbis stream.
  static std::optional<float> ofFile(const std::filesystem::path& file);
  // The same from the file's first bytes (the first page) and its last bytes (at least
  // the last page: 64 KiB always hold it).
  static std::optional<float> ofBytes(std::string_view head, std::string_view tail);

  static constexpr std::size_t kHead = 4096;
  static constexpr std::size_t kTail = 65536;
  static constexpr std::size_t kMostBytes = 64u << 20;  // a sound file of the game, or a parent's take
};

}  // namespace silabeo
