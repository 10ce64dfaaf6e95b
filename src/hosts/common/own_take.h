// Whether a parent's own recording can be played: read bounded, never through a link, and
// judged by its header (WAV or Ogg Vorbis) and its length. One judgement for every host.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace silabeo::own_take {

// The take's seconds, or nothing with `why` saying what is wrong ("is no WAV file", "is a pipe" …).
// An absent file is nothing with `why` empty.
std::optional<float> seconds(const std::filesystem::path& file, std::string& why);

}  // namespace silabeo::own_take
