// Answers taps on game 3's start and menu buttons.
// The start button opens a new game at once; the menu button goes back a second later.
#pragma once

#include "platform/app.h"
#include "script/ToqueBoton.h"
#include "script/juego1/Mresultado.h"
#include "script/juego3/controlador3.h"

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
