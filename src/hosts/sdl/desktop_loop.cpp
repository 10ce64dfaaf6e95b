#include "hosts/sdl/desktop_loop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "hosts/sdl/sdl_host.h"
#include "engine/app.h"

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
  int still = 0;  // frames in a row that showed nothing new
  while (!host_.quitRequested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(start - last) / frequency;
    last = start;
    step(static_cast<float>(std::clamp(dt, 0.0, static_cast<double>(kLongestFrame))));
    // Vsync paces a shown frame; otherwise (a still screen, no vsync) wait for the next
    // frame or the next event, so an idle game costs almost no CPU. A screen that has stood
    // still for a second is looked at less often; a touch wakes it at once.
    if (host_.presentedLastFrame()) {
      still = 0;
      if (host_.vsync()) continue;
    } else if (still < kStillFramesBeforeResting) {
      ++still;
    }
    double period = still >= kStillFramesBeforeResting ? kRestingFrame : kVirtualFrame;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    int ms = static_cast<int>(std::floor((period - spent) * 1000.0));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
  }
}

bool DesktopLoop::runFor(float seconds) {
  auto frames = static_cast<long>(std::lround(static_cast<double>(seconds) / kVirtualFrame));
  step(0);
  for (long i = 0; i < frames && !host_.quitRequested(); ++i) step(kVirtualFrame);
  return !host_.quitRequested();
}

void DesktopLoop::measure(int frames) {
  // The work of a frame, not the wait for the display: with vsync on, every present would
  // take the rest of the display's period and every frame would read 16 ms.
  host_.setVsync(false);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(std::max(frames, 0)));
  for (int i = 0; i < frames && !host_.quitRequested(); ++i) {
    host_.forceRedraw();
    Uint64 start = SDL_GetPerformanceCounter();
    step(kVirtualFrame);
    ms.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency);
  }
  if (ms.empty()) return;
  // The first frame rasterises what the scene shows; it is told apart from the steady ones.
  std::vector<double> steady(ms.begin() + 1, ms.end());
  std::sort(steady.begin(), steady.end());
  if (steady.empty()) steady.push_back(ms.front());
  auto at = [&](double q) {
    return steady[std::min(steady.size() - 1, static_cast<std::size_t>(q * static_cast<double>(steady.size())))];
  };
  std::fprintf(stdout,
               "frames %zu (%s): first %.3f ms; after it median %.3f ms, p99 %.3f ms, worst %.3f ms "
               "(update, draw and present, no wait for the display)\n",
               ms.size(), host_.rendererName().c_str(), ms.front(), at(0.5), at(0.99), steady.back());
}

}  // namespace silabeo
