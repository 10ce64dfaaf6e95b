// Draws a frame's draw list with SDL's renderer.
// The GPU renderer with vsync where there is a GPU, SDL's software one where there is none or
// where OpenGL is itself a software rasteriser (RendererChoice), or a software one into
// pixels of its own when there is no window (screenshots). Bars
// around the picture take a darker shade of its sky.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "hosts/sdl/letterbox.h"
#include "hosts/sdl/picture_cache.h"
#include "hosts/sdl/renderer_choice.h"
#include "hosts/sdl/svg_picture.h"
#include "hosts/sdl/text_cache.h"
#include "platform/draw_list.h"
#include "platform/log.h"

namespace silabeo {

class Renderer {
 public:
  // Throws std::runtime_error when the window has no renderer at all.
  Renderer(SDL_Window* window, Log& log, RendererChoice::Mode mode = RendererChoice::Mode::Automatic);
  Renderer(int width, int height, Log& log);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  bool vsync() const { return vsync_; }
  // Whether presenting waits for the display (where the renderer can wait at all).
  void setVsync(bool on);
  const std::string& name() const { return name_; }
  // Drawable pixels (more than the window's size on a high-density screen).
  ScreenSize outputSize() const;

  void draw(const DrawList& list, const Letterbox& box, PictureCache& pictures, TextCache& texts);
  void show();
  // The pixels last drawn, read before show(); null when they cannot be read.
  SurfacePtr read() const;

 private:
  void describe(Log& log);
  void placeholder(const SDL_FRect& r, float alpha);
  // The picture of an item and where it goes; a null texture when it cannot be had.
  std::optional<std::pair<SDL_Texture*, SDL_FRect>> sprite(const DrawItem& item, SDL_FRect dst,
                                                           PictureCache& pictures);
  void copy(SDL_Texture* t, const SDL_FRect& dst, Color c);
  bool drawBase(SDL_Texture* t, const std::string& picture, const SDL_FRect& dst, Color sky, const SDL_Rect& view);

  struct Base {
    SDL_Texture* texture = nullptr;
    std::string picture;  // a texture let go may come back at the same address as another
    SDL_FRect dst{};
    Color sky{};
    SDL_Rect view{};
    friend bool operator==(const Base& a, const Base& b) {
      return a.texture == b.texture && a.picture == b.picture && a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w &&
             a.dst.h == b.dst.h && a.sky == b.sky && a.view.x == b.view.x && a.view.y == b.view.y &&
             a.view.w == b.view.w && a.view.h == b.view.h;
    }
  };

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // own pixels when there is no window
  bool vsync_ = false;
  bool software_ = false;
  SDL_Texture* base_ = nullptr;  // the sky with the background laid on it (software only)
  Uint32 screenFormat_ = SDL_PIXELFORMAT_ARGB8888;
  Base baseKey_;
  std::string name_;
};

}  // namespace silabeo
