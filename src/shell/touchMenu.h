// Opens, from each main-menu button, what its own object's name says.
// A game, the menu again, the exit screen, this app's store page or the privacy policy.
#pragma once

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class touchMenu : public ToqueBoton<touchMenu> {
 public:
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);

 private:
  void carga(const std::string& escena, bool conPantallaDeCarga);
};

}  // namespace silabeo
