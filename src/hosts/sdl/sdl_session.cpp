#include "hosts/sdl/sdl_session.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

namespace silabeo {

SdlSession::SdlSession(bool video, Log& log) : systems_(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(systems_) != 0)
    throw std::runtime_error(std::string(video ? "no window can be opened: " : "SDL cannot start: ") + SDL_GetError());
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    log.error(std::string("SdlSession: SDL_image has no PNG support (") + IMG_GetError() +
              "); screenshots cannot be saved");
  if (video) {
    const char* driver = SDL_GetCurrentVideoDriver();
    log.info(std::string("SdlSession: video driver ") + (driver != nullptr ? driver : "?"));
  }
}

SdlSession::~SdlSession() { SDL_QuitSubSystem(systems_); }

}  // namespace silabeo
