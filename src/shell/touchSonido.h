// Plays its own object's sound when the button is tapped.
// The menu's greeting, or a screen's spoken message once more.
#pragma once

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class touchSonido : public ToqueBoton<touchSonido> {
 public:
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
