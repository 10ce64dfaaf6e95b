#include "hosts/sdl/desktop_loop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/typing_input.h"
#include "engine/app.h"

namespace silabeo {

void DesktopLoop::step(float dt) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) host_.handle(e, app_);
  host_.beginFrame(dt);
  app_.frame(dt);
  TypingInput::follow(app_);
}

void DesktopLoop::run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double slept = 0;  // how long the loop meant to wait before this frame
  while (!host_.quitRequested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(start - last) / frequency;
    last = start;
    // After a wait the loop chose, the frame takes the whole time waited: a turn's clock counts
    // the seconds a child thought. Any other long frame (a stall) is cut short.
    step(static_cast<float>(std::clamp(dt, 0.0, static_cast<double>(kLongestFrame) + slept)));
    slept = 0;
    double idle = std::min(app_.idleSeconds(), host_.secondsToNextSound());
    if (idle <= 0) {
      // Frames at the display's pace: vsync paces a shown frame; otherwise wait out the rest of
      // one, woken early by an event.
      if (host_.presentedLastFrame() && host_.vsync()) continue;
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
      int ms = static_cast<int>(std::floor((kVirtualFrame - spent) * 1000.0));
      if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
      continue;
    }
    // Nothing to show before then: sleep until the next timer, or a touch, a key, the window or
    // a web answer (each is an event). Never longer than kLongestSleep: SDL's wait does not end
    // for a signal, so a request to quit (SIGTERM) is seen within that time.
    double wait = std::min(idle, static_cast<double>(kLongestSleep));
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
    slept = wait;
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
