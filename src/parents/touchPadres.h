// The buttons of the grown-ups' corner: the menu's lock (behind the grown-ups' gate) and
// the parents' screen's tabs, export and clear buttons, dispatched on the button's name.
#pragma once

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class touchPadres : public ToqueBoton<touchPadres> {
 public:
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
