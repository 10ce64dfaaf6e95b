// Shows a grown-up that the exit screen closes the app by itself: a bar that shrinks from
// full to nothing over the four seconds the countdown runs.
#pragma once

#include "engine/app.h"

namespace silabeo {

class cuentaAtras : public ComponentOf<cuentaAtras> {
 public:
  float total = 4.0f;  // the countdown's length
  float ancho = 900;   // the bar's width when full, in canvas units

  void update() override;
};

}  // namespace silabeo
