// Lengths of sound files from their headers (WAV chunks, Ogg pages): a broken file has no
// length or a finite, non-negative one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <optional>
#include <string_view>

#include "hosts/common/ogg_length.h"
#include "hosts/common/wav_length.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace silabeo;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  auto check = [](std::optional<float> s) {
    if (s && !(std::isfinite(*s) && *s >= 0)) std::abort();
  };
  check(WavLength::ofBytes(bytes, why));
  check(OggLength::ofBytes(bytes.substr(0, OggLength::kHead),
                           bytes.substr(bytes.size() - std::min(bytes.size(), OggLength::kTail))));
  return 0;
}
