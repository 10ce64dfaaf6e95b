// The menu's child picker: the current child's animal in a corner; a tap shows every child's
// animal and a tap on one makes that child the one playing. No gate: choosing oneself is the
// child's own.
#pragma once

#include <vector>

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class touchNino : public ToqueBoton<touchNino> {
 public:
  // Set by the scene on the corner button (the veil and the cards, each with its animal as
  // its first child); the veil and the cards find it by its name.
  Ref<GameObject> velo;
  std::vector<Ref<GameObject>> huecos;

  void start() override;
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);

  // Shows the animals of the children there are; hides the picker.
  void abre();
  void cierra();
  // Shows the current child's animal on the corner button.
  void muestraActual();
};

}  // namespace silabeo
