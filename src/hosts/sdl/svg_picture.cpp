#include "hosts/sdl/svg_picture.h"

#include <SDL2/SDL_image.h>

#include "hosts/common/bounded_file.h"

namespace silabeo {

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
  return p;
}

SurfacePtr SvgPicture::rasterise(int width, int height) {
  if (state_ != State::Ready) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  if (rw == nullptr) {
    problem_ = SDL_GetError();
    return nullptr;
  }
  SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!s || s->w <= 0 || s->h <= 0) {
    state_ = State::Broken;
    problem_ = std::string("cannot be drawn (") + IMG_GetError() + ")";
    return nullptr;
  }
  return s;
}

bool SvgPicture::showsSomething() {
  SurfacePtr s = rasterise(64, 64);
  if (!s) return false;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return false;
  bool any = false;
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h && !any; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      if (row[x * 4 + 3] != 0) {
        any = true;
        break;
      }
  }
  SDL_UnlockSurface(rgba.get());
  if (!any) {
    state_ = State::Broken;
    problem_ = "draws nothing";
  }
  return any;
}

}  // namespace silabeo
