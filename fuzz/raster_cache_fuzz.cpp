// A kept picture file: anything but the file made for the very key is refused, and what is
// accepted is a surface of the key's size. Each input is put where the cache keeps the key's
// file and read back the way a start reads it.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/sdl/raster_cache.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("silabeo-raster-fuzz-" + std::to_string(getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace silabeo;
  static Folder folder;
  std::string bytes(reinterpret_cast<const char*>(data), size);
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
  // The cache names the key's file itself: store a picture for the key, then put the input there.
  for (const auto& e : fs::directory_iterator(folder.path)) fs::remove(e.path());
  RasterCache cache(folder.path);
  SurfacePtr blank(SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!blank) return 0;
  cache.store(key, *blank, 1.0f);
  fs::path file;
  for (const auto& e : fs::directory_iterator(folder.path)) file = e.path();
  if (file.empty()) std::abort();  // a good picture must be kept
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  float aspect = 0;
  SurfacePtr s = cache.load(key, aspect);
  if (s && (s->w != key.width || s->h != key.height || !std::isfinite(aspect))) std::abort();
  // And what is accepted is exactly the file made for the key from those pixels.
  if (s && RasterCache::encode(key, *s, aspect) != bytes) std::abort();
  return 0;
}
