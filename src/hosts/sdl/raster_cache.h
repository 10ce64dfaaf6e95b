// Keeps rasterised pictures on disk, keyed by the picture's bytes and the size drawn, so a
// second start shows its first frame without rasterising what it showed the first time.
// Files hold raw pixels (a header with the key and size, the rows, a checksum of it all); one
// that does not read back exactly, for exactly its key, is removed and made again. The folder
// is kept under a bound, oldest files going first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "hosts/sdl/svg_picture.h"

namespace silabeo {

class RasterCache {
 public:
  static constexpr std::uintmax_t kMostBytes = 96u << 20;

  // An empty folder keeps nothing.
  explicit RasterCache(std::filesystem::path folder);

  struct Key {
    std::string name;         // a plain file stem
    std::uint64_t source;     // a hash of the SVG's bytes
    int width, height;        // the size asked for
    std::uint32_t state;      // what else decided the pixels (the shape known before)
  };
  // The pixels kept for the key, with the shape (width / height) the picture was first
  // rasterised at; null when there are none.
  SurfacePtr load(const Key& key, float& aspect) const;
  // The same pixels, read straight into the place `into` gives for their format (the rows one
  // after another, width * 4 bytes each, or an empty place: none), so that they need not be
  // copied again; `opaque` tells whether no pixel is see-through. False when nothing intact is
  // kept for the key; what `into` gave then holds nothing to use.
  bool loadInto(const Key& key, float& aspect, bool& opaque,
                const std::function<std::span<char>(std::uint32_t format)>& into) const;
  void store(const Key& key, SDL_Surface& pixels, float aspect);

  static std::uint64_t hash(const std::string& bytes);
  // No pixel of it is see-through.
  static bool opaque(SDL_Surface& pixels);

  // The bytes of the file kept for the key; load() takes nothing but the file encode made for
  // this very key.
  static std::string encode(const Key& key, SDL_Surface& pixels, float aspect);

 private:
  std::filesystem::path fileOf(const Key& key) const;
  void trim();

  std::filesystem::path folder_;
  std::uintmax_t bytes_ = 0;  // of the folder, as last counted
};

}  // namespace silabeo
