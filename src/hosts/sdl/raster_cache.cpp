#include "hosts/sdl/raster_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace silabeo {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'S', 'L', 'B', 'R', 'G', 'B', 'A', '1'};
constexpr std::size_t kHeader = 8 + 4 * 4;
constexpr int kLargestSide = 16384;

void put32(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t get32(const unsigned char* at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}

}  // namespace

RasterCache::RasterCache(fs::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (!fs::is_directory(folder_, ec)) {
    folder_.clear();
    return;
  }
  for (const auto& e : fs::directory_iterator(folder_, ec))
    if (e.is_regular_file(ec)) bytes_ += e.file_size(ec);
  trim();
}

std::uint64_t RasterCache::hash(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

fs::path RasterCache::fileOf(const Key& k) const {
  // The rasteriser's version is part of the name: another SDL_image may draw differently.
  const SDL_version* image = IMG_Linked_Version();
  char tail[96];
  std::snprintf(tail, sizeof tail, "-%dx%d-%08x-%016llx-%d%d%d.px", k.width, k.height, k.state,
                static_cast<unsigned long long>(k.source), image->major, image->minor, image->patch);
  return folder_ / (k.name + tail);
}

SurfacePtr RasterCache::load(const Key& key, float& aspect) const {
  if (folder_.empty()) return nullptr;
  fs::path file = fileOf(key);
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return nullptr;
  unsigned char head[kHeader];
  SurfacePtr s;
  if (std::fread(head, 1, kHeader, f) == kHeader && std::memcmp(head, kMagic, 8) == 0) {
    std::uint32_t format = get32(head + 8);
    auto w = static_cast<int>(get32(head + 12)), h = static_cast<int>(get32(head + 16));
    std::uint32_t shape = get32(head + 20);
    if (w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide && SDL_BITSPERPIXEL(format) == 32)
      s.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    if (s) {
      std::memcpy(&aspect, &shape, sizeof aspect);
      auto row = static_cast<std::size_t>(w) * 4;
      for (int y = 0; y < h && s; ++y)
        if (std::fread(static_cast<unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, 1, row, f) !=
            row)
          s.reset();
      // Exactly the rows, nothing after them.
      if (s && std::fgetc(f) != EOF) s.reset();
    }
  }
  std::fclose(f);
  std::error_code ec;
  if (s) fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // recently used: kept longer
  return s;
}

void RasterCache::store(const Key& key, SDL_Surface& pixels, float aspect) {
  if (folder_.empty() || pixels.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&pixels)) return;
  unsigned char head[kHeader];
  std::memcpy(head, kMagic, 8);
  std::uint32_t shape = 0;
  std::memcpy(&shape, &aspect, sizeof shape);
  put32(head + 8, pixels.format->format);
  put32(head + 12, static_cast<std::uint32_t>(pixels.w));
  put32(head + 16, static_cast<std::uint32_t>(pixels.h));
  put32(head + 20, shape);
  fs::path file = fileOf(key);
  fs::path tmp = fs::path(file.string() + ".tmp");
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (f == nullptr) return;
  bool ok = std::fwrite(head, 1, kHeader, f) == kHeader;
  auto row = static_cast<std::size_t>(pixels.w) * 4;
  for (int y = 0; y < pixels.h && ok; ++y)
    ok = std::fwrite(static_cast<const unsigned char*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch,
                     1, row, f) == row;
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(tmp, file, ec);
  if (!ok || ec) {
    fs::remove(tmp, ec);
    return;
  }
  bytes_ += kHeader + row * static_cast<std::size_t>(pixels.h);
  trim();
}

void RasterCache::trim() {
  if (bytes_ <= kMostBytes) return;
  struct Kept {
    fs::file_time_type time;
    fs::path path;
    std::uintmax_t size;
  };
  std::vector<Kept> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder_, ec))
    if (e.is_regular_file(ec)) files.push_back({e.last_write_time(ec), e.path(), e.file_size(ec)});
  std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.time < b.time; });
  bytes_ = 0;
  for (const auto& k : files) bytes_ += k.size;
  // Down to three quarters, so that the folder is not trimmed at every store.
  for (const auto& k : files) {
    if (bytes_ <= kMostBytes / 4 * 3) break;
    if (fs::remove(k.path, ec)) bytes_ -= k.size;
  }
}

}  // namespace silabeo
