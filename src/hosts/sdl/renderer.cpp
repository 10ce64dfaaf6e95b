#include "hosts/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

namespace silabeo {

namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

void setColor(SDL_Renderer* r, Color c) { SDL_SetRenderDrawColor(r, byte(c.r), byte(c.g), byte(c.b), byte(c.a)); }

void tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(t, byte(c.a));
}

}  // namespace

namespace {

// What OpenGL says it draws with, from the context the renderer made; empty when it is
// not an OpenGL renderer.
std::string glRendererOf(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || info.name == nullptr || std::string(info.name).rfind("opengl", 0) != 0)
    return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* softwareFor(SDL_Window* window) {
  // The frame is already in memory: SDL would otherwise copy it into an OpenGL texture each
  // frame to show it, loading a whole GL driver to do so.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Renderer::Renderer(SDL_Window* window, Log& log, RendererChoice::Mode mode) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver != nullptr && SDL_strcasecmp(driver, "software") == 0) mode = RendererChoice::Mode::Software;
  if (mode == RendererChoice::Mode::Automatic && RendererChoice::noGpuDevice()) {
    log.info("Renderer: no GPU on this machine; drawing with SDL's software renderer");
    mode = RendererChoice::Mode::Software;
  }
  if (mode != RendererChoice::Mode::Software) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) log.info(std::string("Renderer: no GPU renderer (") + SDL_GetError() + ")");
  }
  if (renderer_ != nullptr && mode == RendererChoice::Mode::Automatic) {
    std::string gl = glRendererOf(renderer_);
    if (RendererChoice::softwareRasteriser(gl)) {
      log.info("Renderer: OpenGL here is " + gl + ", a software rasteriser; drawing with SDL's software renderer");
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (renderer_ == nullptr) renderer_ = softwareFor(window);
  if (renderer_ == nullptr) throw std::runtime_error(std::string("no renderer for the window: ") + SDL_GetError());
  if (Uint32 f = SDL_GetWindowPixelFormat(window); f != SDL_PIXELFORMAT_UNKNOWN && SDL_BITSPERPIXEL(f) == 32)
    screenFormat_ = f;
  describe(log);
}

Renderer::Renderer(int width, int height, Log& log) {
  target_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (target_ == nullptr) throw std::runtime_error(std::string("no memory for the picture: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(target_);
  if (renderer_ == nullptr) {
    SDL_FreeSurface(target_);
    throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  }
  describe(log);
}

Renderer::~Renderer() {
  if (base_ != nullptr) SDL_DestroyTexture(base_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (target_ != nullptr) SDL_FreeSurface(target_);
}

void Renderer::describe(Log& log) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    name_ = info.name != nullptr ? info.name : "?";
    // SDL's software renderer claims vsync whatever it was asked, yet shows a frame at
    // once: trusting it would let the loop draw as fast as it can.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  log.info("Renderer: " + name_ + (vsync_ ? " with vsync" : ""));
}

void Renderer::setVsync(bool on) {
  if (on == vsync_ || target_ != nullptr) return;
  if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) vsync_ = on;
}

ScreenSize Renderer::outputSize() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {1, 1};
  return {std::max(w, 1), std::max(h, 1)};
}

void Renderer::placeholder(const SDL_FRect& r, float alpha) {
  // Loud on purpose: a missing picture must be noticed by whoever looks, not guessed at.
  setColor(renderer_, {1.0f, 0.25f, 0.7f, 0.85f * alpha});
  SDL_RenderFillRectF(renderer_, &r);
  setColor(renderer_, {0.15f, 0.0f, 0.1f, alpha});
  SDL_RenderDrawRectF(renderer_, &r);
  SDL_RenderDrawLineF(renderer_, r.x, r.y, r.x + r.w, r.y + r.h);
  SDL_RenderDrawLineF(renderer_, r.x + r.w, r.y, r.x, r.y + r.h);
}

std::optional<std::pair<SDL_Texture*, SDL_FRect>> Renderer::sprite(const DrawItem& item, SDL_FRect dst,
                                                                   PictureCache& pictures) {
  if (dst.w <= 0 || dst.h <= 0) return std::nullopt;
  SDL_Texture* t = pictures.get(item.picture, dst.w, dst.h);
  if (t == nullptr) return std::pair<SDL_Texture*, SDL_FRect>{nullptr, dst};
  // Within half a pixel of its own size it is drawn at that size: a copy with no scaling.
  int tw = 0, th = 0;
  if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0 && std::fabs(static_cast<float>(tw) - dst.w) <= 0.5f &&
      std::fabs(static_cast<float>(th) - dst.h) <= 0.5f) {
    dst.w = static_cast<float>(tw);
    dst.h = static_cast<float>(th);
  }
  return std::pair<SDL_Texture*, SDL_FRect>{t, dst};
}

void Renderer::copy(SDL_Texture* t, const SDL_FRect& dst, Color c) {
  tint(t, c);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(t, &mode);
  bool fadedOpaque = mode == SDL_BLENDMODE_NONE && byte(c.a) < 255;
  if (fadedOpaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, t, nullptr, &dst);
  if (fadedOpaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
}

void Renderer::drawItem(const DrawItem& item, SDL_Texture* picture, SDL_FRect dst, float sy, TextCache& texts) {
  Color c = item.color.clamped();
  if (item.kind == DrawKind::Fill) {
    setColor(renderer_, c);
    SDL_RenderFillRectF(renderer_, &dst);
  } else if (item.kind == DrawKind::Sprite) {
    if (picture != nullptr)
      copy(picture, dst, c);
    else
      placeholder(dst, c.a);
  } else if (auto text = texts.get(item.text, item.fontPixels * sy)) {
    auto w = static_cast<float>(text->width), h = static_cast<float>(text->height);
    SDL_FRect at{dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2 - static_cast<float>(text->lift), w, h};
    tint(text->texture, c);
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &at);
  }
}

// In software, blending a full-screen background over the sky is most of a frame, and a
// veil across a still screen as much again: what lies up to them is laid once into a
// picture of its own, which each frame copies without blending.
bool Renderer::drawBase(const Base& want, float sy, TextCache& texts) {
  const SDL_Rect& view = want.view;
  if (base_ == nullptr || !(want == baseKey_)) {
    if (base_ != nullptr && (baseKey_.view.w != view.w || baseKey_.view.h != view.h)) {
      SDL_DestroyTexture(base_);
      base_ = nullptr;
    }
    if (base_ == nullptr)
      // In the screen's own format, so that each frame's copy is a plain copy of memory.
      base_ = SDL_CreateTexture(renderer_, screenFormat_, SDL_TEXTUREACCESS_TARGET, view.w, view.h);
    if (base_ == nullptr || SDL_SetRenderTarget(renderer_, base_) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    setColor(renderer_, {want.sky.r, want.sky.g, want.sky.b, 1});
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Laid& l : want.items) {
      if (!l.shown) continue;
      SDL_FRect d = l.dst;
      d.x -= static_cast<float>(view.x);
      d.y -= static_cast<float>(view.y);
      drawItem(l.item, l.texture, d, sy, texts);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(base_, SDL_BLENDMODE_NONE);
    baseKey_ = want;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, base_, nullptr, &view);
  return true;
}

void Renderer::draw(const DrawList& list, const Letterbox& box, PictureCache& pictures, TextCache& texts) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  Color sky = list.clear.clamped();
  SDL_Rect view{box.x(), box.y(), box.width(), box.height()};
  bool bars = view.x > 0 || view.y > 0 || view.w < box.outputWidth() || view.h < box.outputHeight();

  // The list was laid out for its own screen size; normally that is the picture's.
  float sx = list.width > 0 ? static_cast<float>(box.width()) / static_cast<float>(list.width) : 1.0f;
  float sy = list.height > 0 ? static_cast<float>(box.height()) / static_cast<float>(list.height) : 1.0f;
  auto ox = static_cast<float>(box.x()), oy = static_cast<float>(box.y());
  auto placed = [&](const Rect& r) { return SDL_FRect{ox + r.x * sx, oy + r.y * sy, r.w * sx, r.h * sy}; };
  auto finite = [](const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
  };

  // Pictures not yet made are made together, before the first of them is drawn.
  wanted_.clear();
  for (const DrawItem& item : list.items)
    if (item.kind == DrawKind::Sprite && finite(item.rect)) {
      SDL_FRect d = placed(item.rect);
      if (d.w > 0 && d.h > 0) wanted_.push_back({&item.picture, d.w, d.h});
    }
  pictures.prepare(wanted_);

  // Each item's texture and place, looked up once.
  struct Ready {
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    bool shown = false;
  };
  std::vector<Ready> ready(list.items.size());
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (!finite(item.rect)) continue;
    Ready& r = ready[i];
    r.dst = placed(item.rect);
    if (item.kind == DrawKind::Sprite) {
      auto s = sprite(item, r.dst, pictures);
      if (!s) continue;
      r.texture = s->first;
      r.dst = s->second;
    }
    r.shown = true;
  }

  // Software: the base holds the items up to the first that covers the view (the
  // background), or up to a later one (a veil) when everything up to it is as the frame
  // before showed it; while what is under a veil moves, it is drawn each frame instead.
  std::optional<Base> base;
  if (software_) {
    auto covers = [&](std::size_t i) {
      const Ready& r = ready[i];
      // A flat fill (a veil) gets no laid picture of its own: saving a screen-sized picture is
      // what it is for. It is blended in each frame drawn; a still screen is not drawn again.
      return r.shown && list.items[i].kind == DrawKind::Sprite && r.texture != nullptr &&
             r.dst.x <= static_cast<float>(view.x) && r.dst.y <= static_cast<float>(view.y) &&
             r.dst.x + r.dst.w >= static_cast<float>(view.x + view.w) &&
             r.dst.y + r.dst.h >= static_cast<float>(view.y + view.h);
    };
    std::vector<Laid> laid;
    std::size_t chosen = 0, last = 0;
    bool any = false, still = true;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      laid.push_back({list.items[i], ready[i].texture, ready[i].dst, ready[i].shown});
      still = still && i < lastFrame_.size() && laid.back() == lastFrame_[i];
      if (!covers(i)) continue;
      if (!any || still) chosen = i;
      any = true;
      last = i;
    }
    if (any) {
      base = Base{std::vector<Laid>(laid.begin(), laid.begin() + static_cast<std::ptrdiff_t>(chosen) + 1), sky, view,
                  list.width, list.height};
      laid.resize(last + 1);
    } else {
      laid.clear();
    }
    lastFrame_ = std::move(laid);
  }

  // Opaque fills need no blending, which in software costs a read of every pixel; and
  // the sky is laid once, not over a clear it hides.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (bars) {
    setColor(renderer_, {sky.r * 0.72f, sky.g * 0.72f, sky.b * 0.72f, 1});
    SDL_RenderClear(renderer_);
  }
  // An opaque picture drawn whole hides everything under it: copying it is the same copy as
  // the base's, so it needs no screen-sized base picture beside its own texture.
  std::size_t from = 0;
  bool hidden = false;  // the sky, under such a picture
  if (base && opaqueWhole(base->items.back())) {
    from = base->items.size() - 1;
    hidden = true;
    base.reset();
    dropBase();
  }
  bool based = base && drawBase(*base, sy, texts);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!based && !hidden) {
    setColor(renderer_, {sky.r, sky.g, sky.b, 1});
    if (bars)
      SDL_RenderFillRect(renderer_, &view);
    else
      SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, &view);
  for (std::size_t i = based ? base->items.size() : from; i < list.items.size(); ++i)
    if (ready[i].shown) drawItem(list.items[i], ready[i].texture, ready[i].dst, sy, texts);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool Renderer::opaqueWhole(const Laid& l) {
  if (!l.shown || l.item.kind != DrawKind::Sprite || l.texture == nullptr || byte(l.item.color.clamped().a) < 255)
    return false;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  int w = 0, h = 0;
  // Unscaled, it is a plain copy of memory, as the base's would be.
  return SDL_GetTextureBlendMode(l.texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE &&
         SDL_QueryTexture(l.texture, nullptr, nullptr, &w, &h) == 0 && static_cast<float>(w) == l.dst.w &&
         static_cast<float>(h) == l.dst.h;
}

void Renderer::dropBase() {
  if (base_ != nullptr) SDL_DestroyTexture(base_);
  base_ = nullptr;
  baseKey_ = Base{};
}

std::size_t Renderer::keptBytes() const {
  int w = 0, h = 0;
  if (base_ == nullptr || SDL_QueryTexture(base_, nullptr, nullptr, &w, &h) != 0) return 0;
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

void Renderer::show() { SDL_RenderPresent(renderer_); }

SurfacePtr Renderer::read() const {
  ScreenSize s = outputSize();
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) return nullptr;
  return out;
}

}  // namespace silabeo
