#include "hosts/sdl/desktop_loop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "hosts/sdl/sdl_host.h"
#include "platform/app.h"

namespace silabeo {

void DesktopLoop::step(float dt) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) host_.handle(e, app_);
  host_.beginFrame(dt);
  app_.frame(dt);
}

void DesktopLoop::run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!host_.quitRequested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(start - last) / frequency;
    last = start;
    step(static_cast<float>(std::clamp(dt, 0.0, static_cast<double>(kLongestFrame))));
    // Vsync paces a shown frame; otherwise (a still screen, no vsync) wait for the next
    // frame or the next event, so an idle game costs almost no CPU.
    if (host_.presentedLastFrame() && host_.vsync()) continue;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    int ms = static_cast<int>(std::floor((kVirtualFrame - spent) * 1000.0));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
  }
}

bool DesktopLoop::runFor(float seconds) {
  auto frames = static_cast<long>(std::lround(static_cast<double>(seconds) / kVirtualFrame));
  step(0);
  for (long i = 0; i < frames && !host_.quitRequested(); ++i) step(kVirtualFrame);
  return !host_.quitRequested();
}

}  // namespace silabeo
