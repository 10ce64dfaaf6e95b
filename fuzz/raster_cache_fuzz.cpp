// A kept picture file: anything but the file made for the very key is refused, and what is
// accepted is a surface of the key's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "hosts/sdl/raster_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace silabeo;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The key is taken from the header's own place, so that a header can match it.
  RasterCache::Key key{"fuzz", 0, 1, 1, 0};
  if (size >= 36) {
    std::uint32_t w = 0, h = 0;
    std::memcpy(&w, data + 12, 4);
    std::memcpy(&h, data + 16, 4);
    key.width = w >= 1 && w <= 64 ? static_cast<int>(w) : 1;
    key.height = h >= 1 && h <= 64 ? static_cast<int>(h) : 1;
    std::memcpy(&key.source, data + 24, 8);
    std::memcpy(&key.state, data + 32, 4);
  }
  float aspect = 0;
  SurfacePtr s = RasterCache::decode(bytes, key, aspect);
  if (s && (s->w != key.width || s->h != key.height || !std::isfinite(aspect))) std::abort();
  // And a file made for a key reads back as the same pixels.
  if (s) {
    std::string again = RasterCache::encode(key, *s, aspect);
    if (again != bytes) std::abort();
  }
  return 0;
}
