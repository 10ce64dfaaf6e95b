// Keeps labels as textures in the game's font.
// The first usable font of those given; one font face per pixel size; each text is drawn
// once in white per size and tinted when drawn, never rasterised far beyond the screen,
// and let go when unused for a while or when the cache outgrows its bound in bytes.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hosts/sdl/texture_cache.h"
#include "engine/log.h"

namespace silabeo {

class TextCache {
 public:
  static constexpr int kSmallest = 4;
  static constexpr int kLargest = 400;

  // fontFiles best first; none usable leaves the game without text (logged).
  TextCache(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& fontFiles, Log& log);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // How far above the box's centre to draw it so that capitals, not the space kept for
    // descenders, sit in the middle (the game writes words in capitals).
    int lift = 0;
  };
  // White text (tint it with colour and alpha mods), lines centred, with the size to draw
  // it at; none when there is no font or the text cannot be drawn (logged once).
  std::optional<Rendered> get(const std::string& text, float pixels);
  void endFrame();
  // The screen drawn on, in pixels: it bounds the sizes rasterised and the bytes kept.
  void setScreen(int width, int height);

  bool hasFont() const { return !fontData_.empty(); }
  const std::filesystem::path& fontFile() const { return font_; }
  std::size_t textureCount() const { return textures_.size(); }
  std::size_t bytes() const { return textures_.bytes(); }
  std::size_t mostBytes() const { return textures_.mostBytes(); }

 private:
  TTF_Font* font(int pixels);
  SDL_Surface* render(const std::string& text, int pixels);
  void closeFonts();

  SDL_Renderer* renderer_;
  Log& log_;
  std::vector<char> fontData_;
  std::filesystem::path font_;
  int screenW_ = 1280, screenH_ = 720;
  std::map<int, TTF_Font*> fonts_;
  TextureCache<Rendered> textures_;
  std::set<std::string> reported_;
  bool ttf_ = false;
};

}  // namespace silabeo
