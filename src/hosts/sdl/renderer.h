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
#include <vector>

#include "hosts/common/letterbox.h"
#include "hosts/sdl/picture_cache.h"
#include "hosts/sdl/renderer_choice.h"
#include "hosts/sdl/svg_picture.h"
#include "hosts/sdl/text_cache.h"
#include "engine/draw_list.h"
#include "engine/log.h"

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
  // Bytes of the pictures it keeps of its own (the software path's base), not the caches'.
  std::size_t keptBytes() const;

 private:
  void describe(Log& log);
  void placeholder(const SDL_FRect& r, float alpha);
  // The picture of an item and where it goes; a null texture when it cannot be had.
  std::optional<std::pair<SDL_Texture*, SDL_FRect>> sprite(const DrawItem& item, SDL_FRect dst,
                                                           PictureCache& pictures);
  void copy(SDL_Texture* t, const SDL_FRect& dst, Color c);
  // One item of the list at its place (a sprite's texture already looked up).
  void drawItem(const DrawItem& item, SDL_Texture* picture, SDL_FRect dst, float sy, TextCache& texts);

  // What the software path keeps laid in one picture: the sky and the list's first items,
  // up to one that covers the whole view (a background, or a veil over a still screen).
  struct Laid {
    DrawItem item;
    SDL_Texture* texture = nullptr;  // a texture let go may come back at the same address as another
    SDL_FRect dst{};
    bool shown = false;
    friend bool operator==(const Laid& a, const Laid& b) {
      return a.item == b.item && a.texture == b.texture && a.shown == b.shown && a.dst.x == b.dst.x &&
             a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h;
    }
  };
  struct Base {
    std::vector<Laid> items;
    Color sky{};
    SDL_Rect view{};
    int listWidth = 0, listHeight = 0;
    friend bool operator==(const Base& a, const Base& b) {
      return a.items == b.items && a.sky == b.sky && a.view.x == b.view.x && a.view.y == b.view.y &&
             a.view.w == b.view.w && a.view.h == b.view.h && a.listWidth == b.listWidth && a.listHeight == b.listHeight;
    }
  };
  // Lays the base's items into its picture when they are not what it holds, and copies it.
  bool drawBase(const Base& want, float sy, TextCache& texts);
  // A picture that hides all under it in the view: the base is then that picture alone.
  static bool opaqueWhole(const Laid& l);
  void dropBase();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // own pixels when there is no window
  bool vsync_ = false;
  bool software_ = false;
  SDL_Texture* base_ = nullptr;  // the sky with the first items laid on it (software only)
  Uint32 screenFormat_ = SDL_PIXELFORMAT_ARGB8888;
  Base baseKey_;
  std::vector<Laid> lastFrame_;  // the previous frame's items up to the last that covered the view
  std::vector<PictureCache::Wanted> wanted_;  // kept so that a frame allocates nothing for it
  std::string name_;
};

}  // namespace silabeo
