#include "hosts/sdl/svg_picture.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "hosts/common/bounded_file.h"
#include "hosts/sdl/image_library.h"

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
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  if (rw == nullptr) {
    problem_ = SDL_GetError();
    return nullptr;
  }
  SurfacePtr s(image->loadSizedSvgRw(rw, width, height));
  SDL_RWclose(rw);
  if (!s || s->w <= 0 || s->h <= 0) {
    state_ = State::Broken;
    problem_ = std::string("cannot be drawn (") + SDL_GetError() + ")";
    return nullptr;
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
