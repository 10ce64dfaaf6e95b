// The physical keyboard for the engine on the desktop: SDL's text input (which composes
// accents and Ñ as the system's layout and input method do) is on only while a screen takes
// typing, and its text and the keys that edit it go to the engine.
#pragma once

#include <SDL2/SDL.h>

namespace silabeo {

class App;

class TypingInput {
 public:
  // Hands the event to the engine when it is typing for a screen that takes it; false when
  // the event is not the keyboard's to give.
  static bool handle(const SDL_Event& event, App& app);
  // After each frame: SDL's text input on exactly while the engine wants typing.
  static void follow(const App& app);
};

}  // namespace silabeo
