// One SVG picture file held in memory and rasterised into pixels at a requested size.
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace silabeo {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SvgPicture {
 public:
  enum class State { Missing, Broken, Ready };

  static constexpr std::size_t kMostBytes = 8u << 20;  // the largest shipped picture is a few KiB

  static SvgPicture read(const std::filesystem::path& file);
  State state() const { return state_; }
  const std::string& problem() const { return problem_; }
  const std::string& bytes() const { return bytes_; }

  // Fits the picture inside width x height keeping its shape; either side may be 0 to
  // follow the other. Null when it cannot be drawn (problem() says why).
  SurfacePtr rasterise(int width, int height);
  // A picture in which nothing at all would show is as broken as one that does not parse.
  // Told from the file's elements, without drawing it: a shape outside <defs>.
  bool showsSomething();
  // Its width / height from the root's width and height, or its viewBox; 0 when it says
  // neither. Known before drawing, so that the first picture made is the one shown.
  float aspect() const { return aspect_; }

 private:
  State state_ = State::Missing;
  std::string problem_;
  std::string bytes_;
  float aspect_ = 0;
};

}  // namespace silabeo
