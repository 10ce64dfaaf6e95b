#include "hosts/sdl/desktop_loop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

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

void DesktopLoop::measure(int frames) {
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
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  std::fprintf(stdout, "frames %zu: median %.3f ms, worst %.3f ms, first %.3f ms\n", ms.size(),
               sorted[sorted.size() / 2], sorted.back(), ms.front());
}

}  // namespace silabeo
