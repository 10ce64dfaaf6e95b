// A texture's size and pixels, read back through its renderer, so two drawings can be compared.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <string>

namespace silabeo::testing {

inline std::string pixelsOf(SDL_Renderer* r, SDL_Texture* t) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_Rect at{0, 0, w, h};
  SDL_RenderCopy(r, t, nullptr, &at);
  std::string px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, '\0');
  SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  return std::to_string(w) + "x" + std::to_string(h) + ":" + px;
}

}  // namespace silabeo::testing
