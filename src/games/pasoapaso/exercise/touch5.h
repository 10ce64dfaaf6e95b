// A reduced button handler for game 4's exercise: it knows only the start button, which it
// notes in the log, and the menu button.
#pragma once

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class touch5 : public ToqueBoton<touch5> {
 public:

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
