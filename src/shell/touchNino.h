// The menu's child picker: the current child's animal in a corner; a tap shows every child's
// animal and asks "¿Quién eres?", and a tap on one makes that child the one playing, said by
// its animal's name while the corner's animal pulses. No gate: choosing oneself is the child's
// own. The scene binds the corner, the veil and the cards to its operations.
#pragma once

#include <vector>

#include "engine/app.h"

namespace silabeo {

class touchNino : public ComponentOf<touchNino> {
 public:
  // Set by the scene on the corner button: the veil and the cards, each with its animal as
  // its first child.
  Ref<GameObject> velo;
  std::vector<Ref<GameObject>> huecos;
  std::vector<AudioClip> nombres;  // each animal's spoken name, as Ninos::dibujos() orders them

  void start() override;

  // Shows the animals of the children there are; hides the picker (a tap beside the animals
  // changes nothing); makes the child of card `i` the one playing. None while a load is on.
  void abre();
  void cierra();
  void elige(std::size_t i);
  // Shows the current child's animal on the corner button.
  void muestraActual();
  // Says the current child's animal and makes it pulse: the choice is heard and seen.
  void saluda();
};

}  // namespace silabeo
