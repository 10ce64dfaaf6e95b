/*
 * Gives SDL's key and text events to the engine's keyboard and switches SDL's text input on and
 * off. Both methods go by the keyboard's wanted(), so while it is false no event is taken here.
 */
#include "hosts/sdl/typing_input.h"

#include "engine/app.h"

namespace silabeo {

bool TypingInput::handle(const SDL_Event& e, App& app) {
  Keyboard& k = app.keyboard();
  if (!k.wanted()) return false;
  if (e.type == SDL_TEXTINPUT) {
    k.typed(e.text.text);
    return true;
  }
  if (e.type != SDL_KEYDOWN) return false;
  switch (e.key.keysym.sym) {
    case SDLK_BACKSPACE:
      k.pressed(Keyboard::Key::Backspace);  // held, it deletes on (the system's repeat)
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // A held Enter or Escape acts once; its repeats still return true.
      if (e.key.repeat == 0) k.pressed(Keyboard::Key::Enter);
      return true;
    case SDLK_ESCAPE:
      if (e.key.repeat == 0) k.pressed(Keyboard::Key::Escape);
      return true;
    default:
      return false;
  }
}

void TypingInput::follow(const App& app) {
  bool want = app.keyboard().wanted();
  if (want == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (want)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace silabeo
