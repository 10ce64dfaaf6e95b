/*
 * Reads the whole recording once, within a size limit, then lets the extension choose the header
 * reader, and accepts only a length above zero.
 */
#include "hosts/common/own_take.h"

#include <algorithm>
#include <string_view>

#include "hosts/common/bounded_file.h"
#include "hosts/common/ogg_length.h"
#include "hosts/common/wav_length.h"

namespace silabeo::own_take {

std::optional<float> seconds(const std::filesystem::path& file, std::string& why) {
  BoundedFile::Result got = BoundedFile::read(file, WavLength::kMostBytes, BoundedFile::Links::Refuse);
  why = got.status == BoundedFile::Status::Absent ? "" : got.why;
  if (got.status != BoundedFile::Status::Read) return std::nullopt;
  std::string_view all = got.bytes;
  std::optional<float> out;
  if (file.extension() == ".ogg") {
    // Head and tail may overlap: for a file shorter than kTail the min starts the tail at 0, where
    // the unsigned subtraction would otherwise wrap.
    out = OggLength::ofBytes(all.substr(0, OggLength::kHead), all.substr(all.size() - std::min(all.size(), OggLength::kTail)));
    if (!out) why = "is no Ogg Vorbis sound";
  } else {
    out = WavLength::ofBytes(all, why);
  }
  // Negated so that a NaN length is refused too.
  if (out && !(*out > 0)) {
    out.reset();
    why = "holds no sound";
  }
  return out;
}

}  // namespace silabeo::own_take
