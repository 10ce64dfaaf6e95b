// The floor the desktop program is measured against: the least an SDL2 program can do to show
// the same window. It opens it as the game does (same title, size and flags), draws one frame
// with SDL's software renderer, presents it once and then waits for events until it is closed.
// Options: --window WxH (1280x720 unless given). Any first start, memory or idle figure of the
// game is shown beside this one's by scripts/bench.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int w = 1280, h = 720;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2 &&
        w > 0 && h > 0) {
      ++i;
      continue;
    }
    std::fprintf(stderr, "silabeo-floor: usage: silabeo-floor [--window WxH]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "silabeo-floor: %s\n", SDL_GetError());
    return 1;
  }
  // As the game's software renderer does: the window's pixels go to X11 directly, not through
  // an OpenGL texture (which would load a GL driver the floor does not need).
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  SDL_Window* window = SDL_CreateWindow("Silabeo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "silabeo-floor: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  // Two colours, so that a first frame noted from outside ("not one flat colour") sees it.
  SDL_SetRenderDrawColor(renderer, 250, 240, 220, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 60, 120, 200, 255);
  SDL_Rect box{w / 4, h / 4, w / 2, h / 2};
  SDL_RenderFillRect(renderer, &box);
  SDL_RenderPresent(renderer);
  SDL_Event e;
  while (SDL_WaitEvent(&e) != 0)
    if (e.type == SDL_QUIT) break;
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
