// Keeps the draw list's pictures as textures.
// Each SVG is read once, rasterised at the size it is drawn (never far beyond the screen's),
// rasterised again only when drawn much larger or smaller, and let go when unused for a
// while or when the cache outgrows its bound in bytes. A picture that cannot be had is
// logged once.
#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hosts/sdl/raster_cache.h"
#include "hosts/sdl/svg_picture.h"
#include "hosts/sdl/texture_cache.h"
#include "engine/log.h"

namespace silabeo {

class PictureCache {
 public:
  // rasterFolder keeps rasterised pictures across starts; empty: none are kept.
  PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, Log& log, std::filesystem::path rasterFolder = {});
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // A texture of the picture near width x height pixels, or null when it cannot be had.
  // A picture with no see-through pixel comes with blending off (SDL_BLENDMODE_NONE).
  SDL_Texture* get(const std::string& name, float width, float height);
  struct Wanted {
    const std::string* name;  // kept by the caller until prepare() returns
    float width, height;
  };
  // Before a frame asks get() for these, one by one: the pictures among them that are
  // neither kept as textures nor on disk are rasterised on a few threads at once (a first
  // start's first frame would otherwise draw a whole screen of pictures one after another).
  // The pixels are the same as get() alone would make.
  void prepare(const std::vector<Wanted>& wanted);
  // Called once a frame is shown: keeps the pictures made for it on disk and lets go of
  // textures that have not been used lately.
  void endFrame();
  // The screen drawn on, in pixels: it bounds the sizes rasterised and the bytes kept.
  void setScreen(int width, int height);

  std::size_t textureCount() const { return textures_.size(); }
  std::size_t bytes() const { return textures_.bytes(); }
  std::size_t mostBytes() const { return textures_.mostBytes(); }
  int rasterisations() const { return rasterisations_.load(); }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct Texture {
    SDL_Texture* texture;
  };
  struct Source {
    SvgPicture svg;
    float aspect = 0;  // width / height: from the file, else once drawn
    bool reported = false;
    std::uint64_t hash = 0;  // of the file's bytes
  };
  // Pixels of a picture at a size, from disk or rasterised; touches only its own source,
  // so that different pictures can be made on different threads.
  struct Made {
    RasterCache::Key key;
    SurfacePtr pixels;
    float aspect = 0;
    bool fresh = false;  // rasterised now, not read from disk
  };
  Source& source(const std::string& name);
  // The whole size a picture drawn at width x height is made at, and its key.
  std::pair<int, int> sizeFor(float width, float height) const;
  static TextureCache<Texture>::Key keyOf(const std::string& name, int width, int height);
  static RasterCache::Key diskKey(const std::string& name, const Source& src, int width, int height);
  // diskOnly: no pixels unless they are kept on disk.
  Made produce(const std::string& name, Source& src, int width, int height, bool diskOnly = false) const;
  // Software only: the pixels kept on disk, read straight into a new texture (no copy of them
  // is held beside it); null when none are kept.
  SDL_Texture* kept(const std::string& name, Source& src, int width, int height);
  SDL_Texture* finish(const std::string& name, Made& made);
  SurfacePtr rasterise(Source& src, int width, int height) const;
  SDL_Texture* textureOf(const std::string& name, SDL_Surface& pixels);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  Log& log_;
  int largest_;
  bool software_ = false;
  int screenW_ = 1280, screenH_ = 720;
  std::map<std::string, Source> sources_;
  TextureCache<Texture> textures_;
  RasterCache disk_;
  std::vector<Made> toStore_;  // made this frame, written to disk after it is shown
  mutable std::atomic<int> rasterisations_{0};
};

}  // namespace silabeo
