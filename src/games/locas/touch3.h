// Answers taps on game 3's start and menu buttons.
// The start button opens a new game at once; the menu button goes back a second later.
#pragma once

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"
#include "games/kit/Mresultado.h"
#include "games/locas/controlador3.h"

namespace silabeo {

class touch3 : public ToqueBoton<touch3> {
 public:
  Ref<controlador3> contr;
  Ref<Mresultado> resul;

  void awake() override;

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
  void menu();
};

}  // namespace silabeo
