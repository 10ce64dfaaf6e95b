#include "hosts/sdl/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "hosts/common/voice_manifest.h"
#include "hosts/sdl/share_out.h"

namespace silabeo {

namespace {

// Sizes within one step of 25% share a texture: a gliding card is not redrawn each frame.
int step(int pixels) { return static_cast<int>(std::floor(std::log(static_cast<double>(pixels)) / std::log(1.25))); }

float sane(float v) { return std::isfinite(v) && v >= 1 ? std::min(v, 1e6f) : 1.0f; }

constexpr std::size_t kLeastBytes = 32u << 20;
constexpr std::size_t kScreensOfBytes = 8;  // a scene's pictures cover the screen a few times over

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, Log& log,
                           std::filesystem::path rasterFolder)
    : renderer_(renderer),
      folder_(std::move(folder)),
      log_(log),
      largest_(4096),
      textures_(kLeastBytes),
      disk_(std::move(rasterFolder)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    largest_ = std::min({largest_, info.max_texture_width, info.max_texture_height});
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  setScreen(1280, 720);
}

void PictureCache::setScreen(int width, int height) {
  screenW_ = std::max(width, 1);
  screenH_ = std::max(height, 1);
  std::size_t screenBytes = static_cast<std::size_t>(screenW_) * static_cast<std::size_t>(screenH_) * 4;
  textures_.setMostBytes(std::max(kLeastBytes, kScreensOfBytes * screenBytes));
}

PictureCache::~PictureCache() {
  for (Made& m : toStore_) disk_.store(m.key, *m.pixels, m.aspect);
}

PictureCache::Source& PictureCache::source(const std::string& name) {
  auto it = sources_.find(name);
  if (it != sources_.end()) return it->second;
  Source s;
  if (plainFileStem(name)) s.svg = SvgPicture::read(folder_ / (name + ".svg"));
  s.hash = RasterCache::hash(s.svg.bytes());
  // Its shape from the file: the first picture made of it covers its rectangle, no second.
  s.aspect = s.svg.aspect();
  return sources_.emplace(name, std::move(s)).first->second;
}

RasterCache::Key PictureCache::diskKey(const std::string& name, const Source& src, int width, int height) {
  // What the pixels depend on besides the file and the size: the shape learnt before.
  std::uint32_t before = 0;
  std::memcpy(&before, &src.aspect, sizeof before);
  return {name, src.hash, width, height, before};
}

SDL_Texture* PictureCache::kept(const std::string& name, Source& src, int width, int height) {
  // Elsewhere a texture written this way keeps a second copy of its pixels for the GPU.
  if (!software_) return nullptr;
  SDL_Texture* t = nullptr;
  bool locked = false;
  auto into = [&](std::uint32_t format) -> std::span<char> {
    t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    locked = t != nullptr && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
    if (!locked || pitch != width * 4) return {};
    return {static_cast<char*>(pixels), static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4};
  };
  float aspect = 0;
  bool opaque = false;
  bool read = disk_.loadInto(diskKey(name, src, width, height), aspect, opaque, into);
  if (locked) SDL_UnlockTexture(t);
  if (!read) {
    if (t != nullptr) SDL_DestroyTexture(t);
    return nullptr;
  }
  if (src.aspect <= 0) src.aspect = aspect;
  // As textureOf() does, from what the file says of its pixels.
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return t;
}

PictureCache::Made PictureCache::produce(const std::string& name, Source& src, int width, int height,
                                         bool diskOnly) const {
  Made made{diskKey(name, src, width, height), nullptr, 0, false};
  float aspect = 0;
  if ((made.pixels = disk_.load(made.key, aspect))) {
    if (src.aspect <= 0) src.aspect = aspect;
  } else if (!diskOnly && (made.pixels = rasterise(src, width, height))) {
    made.fresh = true;
  }
  made.aspect = src.aspect;
  return made;
}

SDL_Texture* PictureCache::finish(const std::string& name, Made& made) {
  if (!made.pixels) return nullptr;
  SDL_Texture* t = textureOf(name, *made.pixels);
  // Kept on disk once the frame is shown: writing it is no part of showing it.
  if (made.fresh) toStore_.push_back(std::move(made));
  return t;
}

SurfacePtr PictureCache::rasterise(Source& src, int width, int height) const {
  int w = width, h = height;
  // A picture is stretched to its rectangle: rasterise it large enough to cover it.
  if (src.aspect > 0) {
    bool wide = static_cast<float>(width) / static_cast<float>(height) >= src.aspect;
    float other = wide ? static_cast<float>(width) / src.aspect : static_cast<float>(height) * src.aspect;
    if (other <= static_cast<float>(largest_)) (wide ? h : w) = 0;
  }
  SurfacePtr s = src.svg.rasterise(w, h);
  ++rasterisations_;
  if (s && src.aspect <= 0) {
    src.aspect = static_cast<float>(s->w) / static_cast<float>(s->h);
    bool covers = s->w >= width - 1 && s->h >= height - 1;
    if (!covers) {
      SurfacePtr again = src.svg.rasterise(s->w < width - 1 ? width : 0, s->w < width - 1 ? 0 : height);
      ++rasterisations_;
      if (again && again->w <= largest_ && again->h <= largest_) s = std::move(again);
    }
  }
  if (!s) return nullptr;
  // Stretched once here to the size it is drawn at, so that each frame copies it pixel
  // for pixel: scaling at every draw is most of a software renderer's frame.
  if (s->w != width || s->h != height) {
    SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, s->format->format));
    // A picture that came out a rounded-up pixel larger (a fraction of a row) is cut, which
    // is a plain copy, not stretched.
    bool cut = s->w - width >= 0 && s->w - width <= 1 && s->h - height >= 0 && s->h - height <= 1;
    SDL_Rect part{0, 0, width, height};
    if (exact && SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE) == 0 &&
        (cut ? SDL_BlitSurface(s.get(), &part, exact.get(), nullptr) : SDL_BlitScaled(s.get(), nullptr, exact.get(), nullptr)) == 0)
      s = std::move(exact);
  }
  return s;
}

SDL_Texture* PictureCache::textureOf(const std::string& name, SDL_Surface& pixels) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, &pixels);
  if (t == nullptr) {
    log_.error("PictureCache: picture \"" + name + "\" cannot become a texture (" + SDL_GetError() + ")");
    return nullptr;
  }
  // A picture with no see-through pixel (a background) is copied, not blended: in software
  // blending reads every pixel behind it. The renderer blends it when it is faded.
  SDL_SetTextureBlendMode(t, RasterCache::opaque(pixels) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return t;
}

std::pair<int, int> PictureCache::sizeFor(float width, float height) const {
  float fw = sane(width), fh = sane(height);
  // Drawn far beyond the screen, a picture is rasterised at most twice the screen's size
  // and stretched: what lies outside is never seen, and full size could take gigabytes.
  // (Twice, so that a background overhanging a 4:3 screen keeps its sharpness.)
  float fit = std::min({1.0f, static_cast<float>(std::min(2 * screenW_, largest_)) / fw,
                        static_cast<float>(std::min(2 * screenH_, largest_)) / fh});
  // The nearest whole size, so that it can be drawn at its own size within half a pixel.
  return {std::max(1, static_cast<int>(std::lround(fw * fit))), std::max(1, static_cast<int>(std::lround(fh * fit)))};
}

TextureCache<PictureCache::Texture>::Key PictureCache::keyOf(const std::string& name, int width, int height) {
  return {name, step(width), step(height)};
}

SDL_Texture* PictureCache::get(const std::string& name, float width, float height) {
  auto [w, h] = sizeFor(width, height);
  auto key = keyOf(name, w, h);
  if (const Texture* kept = textures_.find(key)) return kept->texture;
  Source& src = source(name);
  SDL_Texture* t = nullptr;
  if (src.svg.state() == SvgPicture::State::Ready && (t = kept(name, src, w, h)) == nullptr) {
    Made made = produce(name, src, w, h);
    t = finish(name, made);
  }
  if (t == nullptr) {
    if (!src.reported) {
      src.reported = true;
      std::string file = (folder_ / (name + ".svg")).string();
      log_.error("PictureCache: picture \"" + name + "\": " + file + " " +
                 (plainFileStem(name) ? src.svg.problem() : std::string("is not a file name")) +
                 "; a placeholder is drawn");
    }
    return nullptr;
  }
  textures_.put(key, {t});
  return t;
}

void PictureCache::prepare(const std::vector<Wanted>& wanted) {
  struct Job {
    TextureCache<Texture>::Key key;
    const std::string* name;
    int width, height;
    Made made;
  };
  // In the order they will be asked for, once per texture, as get() would make them.
  std::vector<Job> jobs;
  std::set<TextureCache<Texture>::Key> seen;
  std::set<std::string> queued;  // pictures with a size left to the threads
  for (const auto& want : wanted) {
    auto [w, h] = sizeFor(want.width, want.height);
    auto key = keyOf(*want.name, w, h);
    if (seen.count(key) != 0 || textures_.find(key) != nullptr) continue;
    seen.insert(key);
    Source& src = source(*want.name);
    if (src.svg.state() != SvgPicture::State::Ready) continue;
    // Kept pixels are read here, one picture at a time, each a texture before the next is read
    // (with the software renderer straight into it), so that a screen of them is never held
    // twice over. A picture's later sizes follow its first to the threads, in order.
    if (queued.count(*want.name) == 0) {
      if (SDL_Texture* t = kept(*want.name, src, w, h)) {
        textures_.put(key, {t});
        continue;
      }
      Made disk = produce(*want.name, src, w, h, /*diskOnly=*/true);
      if (disk.pixels) {
        if (SDL_Texture* t = finish(*want.name, disk)) textures_.put(key, {t});
        continue;
      }
    }
    queued.insert(*want.name);
    jobs.push_back({key, want.name, w, h, {}});
  }
  // One picture's sizes are made on one thread, in order: each may learn the shape the
  // next one depends on.
  std::map<std::string, std::vector<Job*>> byPicture;
  for (auto& j : jobs) byPicture[*j.name].push_back(&j);
  if (byPicture.size() < 2) return;  // nothing to share out: get() makes it
  std::vector<std::pair<Source*, std::vector<Job*>*>> work;
  for (auto& [name, list] : byPicture) work.emplace_back(&sources_.at(name), &list);
  constexpr std::size_t kMostThreads = 8;
  shareOut(work.size(), std::min(kMostThreads, work.size()), [&](std::size_t i) {
    for (Job* j : *work[i].second) j->made = produce(*j->name, *work[i].first, j->width, j->height);
  });
  // Textures are made where the renderer lives; one that fails is tried again by get().
  for (auto& j : jobs)
    if (SDL_Texture* t = finish(*j.name, j.made)) textures_.put(j.key, {t});
}

void PictureCache::endFrame() {
  for (Made& m : toStore_) disk_.store(m.key, *m.pixels, m.aspect);
  toStore_.clear();
  textures_.endFrame();
}

}  // namespace silabeo
