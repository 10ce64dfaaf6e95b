#include "hosts/sdl/sdl_session.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace silabeo {

namespace {

// SDL falls back to a driver that shows nothing when there is no display; a window nobody
// can see would run until killed. Only someone who names such a driver (the tests) gets it.
bool invisibleUnasked(const char* driver) {
  if (driver == nullptr) return false;
  std::string d = driver;
  if (d != "offscreen" && d != "dummy") return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked == nullptr || d != asked;
}

}  // namespace

SdlSession::SdlSession(bool video, Log& log) : systems_(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(systems_) != 0)
    throw std::runtime_error(std::string(video ? "no window can be opened: " : "SDL cannot start: ") + SDL_GetError());
  if (video) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (invisibleUnasked(driver)) {
      SDL_QuitSubSystem(systems_);
      throw std::runtime_error(
          "no window can be opened: no display was found (DISPLAY and WAYLAND_DISPLAY are not set). "
          "Start Silabeo from a desktop session, or draw a picture without a display: "
          "silabeo --screenshot menu.png --after 3");
    }
    log.info(std::string("SdlSession: video driver ") + (driver != nullptr ? driver : "?"));
  }
}

SdlSession::~SdlSession() { SDL_QuitSubSystem(systems_); }

}  // namespace silabeo
