// Opens, from each exit-screen link button, the page its own object's name stands for.
// The publisher's other apps, all its apps in the store, its web site, its social pages.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class touchSalida : public ToqueBoton<touchSalida> {
 public:
  struct Enlace {
    const char* boton;
    const char* direccion;  // the default; the setting "salida.<boton>" replaces it
  };
  static const std::vector<Enlace>& enlaces();

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
