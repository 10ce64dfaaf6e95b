#include "hosts/sdl/raster_cache.h"

#include <SDL2/SDL_image.h>

#include <cmath>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "hosts/common/atomic_file.h"
#include "hosts/common/bounded_file.h"
#include "hosts/common/fast_hash.h"

namespace silabeo {

namespace fs = std::filesystem;

namespace {

// "SLBRGBA3", format, width, height, shape, source hash, state, flags (1: no see-through
// pixel); then the rows; then a hash of the rows seeded with the header's, all numbers
// little-endian. (Hashed in two parts so that the rows can be read straight into the picture
// and checked there.)
constexpr char kMagic[8] = {'S', 'L', 'B', 'R', 'G', 'B', 'A', '3'};
constexpr std::size_t kHeader = 8 + 4 * 4 + 8 + 4 + 4;
constexpr std::uint32_t kOpaque = 1;
constexpr std::size_t kTrailer = 8;
constexpr int kLargestSide = 16384;

void put(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
}
std::uint64_t get(std::string_view in, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return v;
}

// Formats of four bytes a pixel, the only ones a picture is kept in.
bool keptFormat(std::uint32_t f) {
  return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888 || f == SDL_PIXELFORMAT_RGBA8888 ||
         f == SDL_PIXELFORMAT_BGRA8888 || f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_BGR888;
}

bool sane(const RasterCache::Key& k) {
  return k.width > 0 && k.height > 0 && k.width <= kLargestSide && k.height <= kLargestSide;
}

std::size_t fileSize(const RasterCache::Key& k) {
  return kHeader + static_cast<std::size_t>(k.width) * static_cast<std::size_t>(k.height) * 4 + kTrailer;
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

std::uint64_t RasterCache::hash(const std::string& bytes) { return FastHash::of(bytes); }

std::string RasterCache::encode(const Key& key, SDL_Surface& pixels, float aspect) {
  if (!sane(key) || pixels.w != key.width || pixels.h != key.height || pixels.format->BytesPerPixel != 4 ||
      !keptFormat(pixels.format->format) || SDL_MUSTLOCK(&pixels))
    return "";
  std::string out(kMagic, sizeof kMagic);
  out.reserve(fileSize(key));
  std::uint32_t shape = 0;
  std::memcpy(&shape, &aspect, sizeof shape);
  put(out, pixels.format->format, 4);
  put(out, static_cast<std::uint32_t>(pixels.w), 4);
  put(out, static_cast<std::uint32_t>(pixels.h), 4);
  put(out, shape, 4);
  put(out, key.source, 8);
  put(out, key.state, 4);
  put(out, opaque(pixels) ? kOpaque : 0, 4);
  std::uint64_t head = FastHash::of(out);
  auto row = static_cast<std::size_t>(pixels.w) * 4;
  for (int y = 0; y < pixels.h; ++y)
    out.append(static_cast<const char*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch, row);
  put(out, FastHash::of(out.data() + kHeader, out.size() - kHeader, head), 8);
  return out;
}

fs::path RasterCache::fileOf(const Key& k) const {
  // The rasteriser's version is part of the name: another SDL_image may draw differently.
  // The one built against, so that a start whose pictures are all kept never loads it
  // (Debian's package of the game is rebuilt when SDL_image changes).
  SDL_version image{};
  SDL_IMAGE_VERSION(&image);
  char tail[96];
  std::snprintf(tail, sizeof tail, "-%dx%d-%08x-%016llx-%d%d%d.px", k.width, k.height, k.state,
                static_cast<unsigned long long>(k.source), image.major, image.minor, image.patch);
  return folder_ / (k.name + tail);
}

SurfacePtr RasterCache::load(const Key& key, float& aspect) const {
  SurfacePtr s;
  bool opaque = false;
  auto row = static_cast<std::size_t>(key.width) * 4;
  auto into = [&](std::uint32_t format) -> std::span<char> {
    s.reset(SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, format));
    // Rows that follow each other in memory as in the file.
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s.get()) || static_cast<std::size_t>(s->pitch) != row)
      return {};
    return {static_cast<char*>(s->pixels), row * static_cast<std::size_t>(key.height)};
  };
  if (!loadInto(key, aspect, opaque, into)) return nullptr;
  return s;
}

bool RasterCache::loadInto(const Key& key, float& aspect, bool& opaque,
                           const std::function<std::span<char>(std::uint32_t format)>& into) const {
  if (folder_.empty() || !sane(key)) return false;
  fs::path file = fileOf(key);
  // The header first; then the rows go straight where the caller keeps them, with no copy of
  // the file between (a background kept for a large screen is tens of megabytes).
  char head[kHeader];
  char tail[kTrailer];
  std::span<char> pixels;
  float kept = 0;
  std::uint32_t flags = 0;
  auto rows = static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
  auto place = [&](std::size_t at) -> std::span<char> {
    if (at == 0) return {head, kHeader};
    if (at == kHeader) {
      std::string_view h(head, kHeader);
      auto format = static_cast<std::uint32_t>(get(h, 8, 4));
      auto shape = static_cast<std::uint32_t>(get(h, 20, 4));
      std::memcpy(&kept, &shape, sizeof kept);
      flags = static_cast<std::uint32_t>(get(h, 36, 4));
      // Every field must be this key's: a file of another size, source or state is another picture.
      if (h.substr(0, 8) != std::string_view(kMagic, 8) || !keptFormat(format) ||
          get(h, 12, 4) != static_cast<std::uint32_t>(key.width) ||
          get(h, 16, 4) != static_cast<std::uint32_t>(key.height) || get(h, 24, 8) != key.source ||
          get(h, 32, 4) != key.state || !std::isfinite(kept) || kept < 0 || (flags & ~kOpaque) != 0)
        return {};
      pixels = into(format);
      return pixels.size() == rows ? pixels : std::span<char>{};
    }
    if (at == kHeader + rows) return {tail, kTrailer};
    return {};
  };
  BoundedFile::Result got = BoundedFile::readInto(file, fileSize(key), place, BoundedFile::Links::Refuse);
  if (got.status == BoundedFile::Status::Absent) return false;
  bool intact = got.status == BoundedFile::Status::Read && pixels.size() == rows &&
                FastHash::of(pixels.data(), rows, FastHash::of(head, kHeader)) ==
                    get(std::string_view(tail, kTrailer), 0, 8);
  std::error_code ec;
  if (!intact) {
    // Whatever lies in a kept picture's place and is not one goes, so it is made again.
    if (fs::symlink_status(file, ec).type() != fs::file_type::directory) fs::remove(file, ec);
    return false;
  }
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // recently used: kept longer
  aspect = kept;
  opaque = (flags & kOpaque) != 0;
  return true;
}

bool RasterCache::opaque(SDL_Surface& pixels) {
  if (pixels.format->Amask == 0) return true;
  if (pixels.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&pixels)) return false;
  Uint32 a = pixels.format->Amask;
  for (int y = 0; y < pixels.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * pixels.pitch);
    for (int x = 0; x < pixels.w; ++x)
      if ((row[x] & a) != a) return false;
  }
  return true;
}

void RasterCache::store(const Key& key, SDL_Surface& pixels, float aspect) {
  if (folder_.empty()) return;
  std::string bytes = encode(key, pixels, aspect);
  std::string why;
  if (bytes.empty() || !AtomicFile::write(fileOf(key), bytes, why, AtomicFile::Durability::Cache)) return;
  bytes_ += bytes.size();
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
