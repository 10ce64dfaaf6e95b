#include "hosts/sdl/svg_picture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "hosts/common/bounded_file.h"
#include "hosts/sdl/image_library.h"
#include "hosts/sdl/share_out.h"

namespace silabeo {

namespace {

// The value of attribute name in the tag that starts at text (up to its '>'); none when absent.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) ++i;
    if (!starts || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

// Numbers separated by spaces or commas, read in the "C" locale; a plain length may end in "px".
template <std::size_t N>
std::optional<std::array<float, N>> numbers(std::string_view text) {
  std::array<float, N> out{};
  std::string copy(text);
  const char* p = copy.c_str();
  for (std::size_t k = 0; k < N; ++k) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    char* end = nullptr;
    float v = std::strtof(p, &end);
    if (end == p || !std::isfinite(v)) return std::nullopt;
    out[k] = v;
    p = end;
  }
  if (N == 1 && std::string_view(p) == "px") p += 2;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  if (*p != 0) return std::nullopt;
  return out;
}

float aspectOf(std::string_view svg) {
  std::size_t open = svg.find("<svg");
  std::size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) return 0;
  std::string_view tag = svg.substr(open, close - open);
  auto w = attribute(tag, "width"), h = attribute(tag, "height");
  if (w && h) {
    auto fw = numbers<1>(*w), fh = numbers<1>(*h);
    if (fw && fh && (*fw)[0] > 0 && (*fh)[0] > 0) return (*fw)[0] / (*fh)[0];
    return 0;  // lengths in other units are left to the rasteriser
  }
  if (auto box = attribute(tag, "viewBox")) {
    auto v = numbers<4>(*box);
    if (v && (*v)[2] > 0 && (*v)[3] > 0) return (*v)[2] / (*v)[3];
  }
  return 0;
}

// The elements the rasteriser draws; inside <defs> they are only referred to.
bool hasShape(std::string_view svg) {
  static constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  int defs = 0;
  for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    std::string_view rest = svg.substr(at + 1);
    if (rest.starts_with("!--")) {
      std::size_t end = svg.find("-->", at);
      if (end == std::string_view::npos) return false;
      at = end;
      continue;
    }
    std::size_t n = 0;
    bool closing = !rest.empty() && rest[0] == '/';
    if (closing) rest.remove_prefix(1);
    while (n < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[n])) != 0 || rest[n] == ':')) ++n;
    std::string_view name = rest.substr(0, n);
    if (name == "defs") {
      std::size_t end = svg.find('>', at);
      bool empty = end != std::string_view::npos && end > at && svg[end - 1] == '/';
      if (closing) defs = defs > 0 ? defs - 1 : 0;
      else if (!empty) ++defs;
      continue;
    }
    if (closing || defs > 0) continue;
    for (std::string_view shape : kShapes)
      if (name == shape) return true;
  }
  return false;
}

// Bands of at least this many pixels are worth a thread of their own.
constexpr long long kBandPixels = 256 * 1024;
constexpr int kMostBands = 8;

// The picture in `svg` fitted to `width` (or `height`) pixels; null with `why` set when it cannot be.
SurfacePtr draw(const ImageLibrary& image, std::string_view svg, int width, int height, std::string& why) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) {
    why = SDL_GetError();
    return nullptr;
  }
  SurfacePtr s(image.loadSizedSvgRw(rw, width, height));
  SDL_RWclose(rw);
  if (!s || s->w <= 0 || s->h <= 0) {
    why = std::string("cannot be drawn (") + SDL_GetError() + ")";
    return nullptr;
  }
  return s;
}

// A large picture fitted to a width is drawn in bands of rows, one a thread, each from the
// same file with its viewBox narrowed to the band: the rasteriser draws one thread's worth
// at a time, and a screen-sized background is most of a first start. Only for a file whose
// root says nothing else of its size (a viewBox alone), so that the bands line up exactly;
// null for any other, or when a band cannot be drawn.
SurfacePtr drawInBands(const ImageLibrary& image, std::string_view svg, int width) {
  std::size_t open = svg.find("<svg");
  std::size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) return nullptr;
  std::string_view tag = svg.substr(open, close - open);
  auto box = attribute(tag, "viewBox");
  if (!box || attribute(tag, "width") || attribute(tag, "height") || attribute(tag, "preserveAspectRatio"))
    return nullptr;
  auto v = numbers<4>(*box);
  if (!v || !((*v)[2] > 0) || !((*v)[3] > 0)) return nullptr;
  // Plain names, not a structured binding: clang 14 cannot capture those in the lambda below.
  const float vx = (*v)[0], vy = (*v)[1], vw = (*v)[2], vh = (*v)[3];
  // As the rasteriser sizes the whole: the scale from the width, the height rounded up.
  float scale = static_cast<float>(width) / vw;
  float tall = std::ceil(vh * scale);
  if (!(tall >= 1) || tall > 16384) return nullptr;
  int total = static_cast<int>(tall);
  int bands = static_cast<int>(std::min<long long>(kMostBands, static_cast<long long>(width) * total / kBandPixels));
  if (bands < 2) return nullptr;
  std::size_t from = static_cast<std::size_t>(box->data() - svg.data()), to = from + box->size();
  std::vector<SurfacePtr> drawn(static_cast<std::size_t>(bands));
  auto rowOf = [&](int k) { return static_cast<int>(static_cast<long long>(total) * k / bands); };
  shareOut(drawn.size(), drawn.size(), [&](std::size_t i) {
    int k = static_cast<int>(i);
    char narrowed[128];
    std::snprintf(narrowed, sizeof narrowed, "%.9g %.9g %.9g %.9g", static_cast<double>(vx),
                  static_cast<double>(vy + static_cast<float>(rowOf(k)) / scale), static_cast<double>(vw),
                  static_cast<double>(static_cast<float>(rowOf(k + 1) - rowOf(k)) / scale));
    std::string band(svg.substr(0, from));
    band += narrowed;
    band += svg.substr(to);
    std::string why;
    drawn[i] = draw(image, band, width, 0, why);
  });
  SurfacePtr whole;
  for (int k = 0; k < bands; ++k) {
    const SurfacePtr& b = drawn[static_cast<std::size_t>(k)];
    int rows = rowOf(k + 1) - rowOf(k);
    if (!b || b->w != width || b->h < rows || b->format->BytesPerPixel != 4 || SDL_MUSTLOCK(b.get())) return nullptr;
    if (!whole) whole.reset(SDL_CreateRGBSurfaceWithFormat(0, width, total, 32, b->format->format));
    if (!whole || whole->format->format != b->format->format) return nullptr;
    for (int y = 0; y < rows; ++y)
      std::memcpy(static_cast<unsigned char*>(whole->pixels) + static_cast<std::ptrdiff_t>(rowOf(k) + y) * whole->pitch,
                  static_cast<const unsigned char*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch,
                  static_cast<std::size_t>(width) * 4);
  }
  return whole;
}

}  // namespace

SvgPicture SvgPicture::read(const std::filesystem::path& file) {
  SvgPicture p;
  BoundedFile::Result got = BoundedFile::read(file, kMostBytes);
  if (got.status == BoundedFile::Status::Absent) {
    p.problem_ = "missing";
    return p;
  }
  p.state_ = State::Broken;
  if (got.status != BoundedFile::Status::Read) {
    p.problem_ = got.why;
    return p;
  }
  p.bytes_ = std::move(got.bytes);
  // The rasteriser forgives a cut-off file and draws what it got: ask for a whole one.
  if (p.bytes_.find("<svg") == std::string::npos || p.bytes_.find("</svg>") == std::string::npos) {
    p.problem_ = p.bytes_.empty() ? "empty file" : "not a complete SVG file";
    return p;
  }
  p.state_ = State::Ready;
  p.aspect_ = aspectOf(p.bytes_);
  return p;
}

SurfacePtr SvgPicture::rasterise(int width, int height) {
  if (state_ != State::Ready) return nullptr;
  const ImageLibrary* image = ImageLibrary::get();
  if (image == nullptr) {
    problem_ = "cannot be drawn (" + ImageLibrary::why() + ")";
    return nullptr;
  }
  if (width > 0 && height == 0)
    if (SurfacePtr s = drawInBands(*image, bytes_, width)) return s;
  std::string why;
  SurfacePtr s = draw(*image, bytes_, width, height, why);
  if (!s) {
    state_ = State::Broken;
    problem_ = why;
  }
  return s;
}

bool SvgPicture::showsSomething() {
  if (state_ != State::Ready) return false;
  if (hasShape(bytes_)) return true;
  state_ = State::Broken;
  problem_ = "draws nothing";
  return false;
}

}  // namespace silabeo
