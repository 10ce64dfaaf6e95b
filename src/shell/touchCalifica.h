// Answers the rating prompt from its two buttons, "botonSi" and "botonNo".
// Yes leads to a store page, so it waits for a grown-up's hold; no answers at once.
#pragma once

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class touchCalifica : public ToqueBoton<touchCalifica> {
 public:
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
