// The menu's child picker: the current child's animal in a corner; a tap shows every child's
// animal and asks "¿Quién eres?", and a tap on one makes that child the one playing, said by
// its animal's name while the corner's animal pulses. No gate: choosing oneself is the child's own.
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
  std::vector<AudioClip> nombres;  // each animal's spoken name, as Ninos::dibujos() orders them

  void start() override;
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);

  // Shows the animals of the children there are; hides the picker.
  void abre();
  void cierra();
  // Shows the current child's animal on the corner button.
  void muestraActual();
  // Says the current child's animal and makes it pulse: the choice is heard and seen.
  void saluda();
};

}  // namespace silabeo
