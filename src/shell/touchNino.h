// The menu's child picker: the current child's animal in a corner; a tap shows every child's
// animal and asks "¿Quién eres?", and a tap on one makes that child the one playing, said by
// its animal's name while the corner's animal pulses. No gate: choosing oneself is the child's
// own. Under a named child's animal, the name, for a grown-up or an older sibling; the animal
// stays the cue. The scene binds the corner, the veil and the cards to its operations.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo {

class touchNino : public ComponentOf<touchNino> {
 public:
  // Where a card's animal and name sit (from the card's middle, canvas units): the animal fills
  // the card while no child has a name, and moves up over the names when one has.
  struct Lugar {
    Vec2 en, tam;
  };
  static constexpr Lugar kAnimalSolo{{0, 0}, {200, 200}};
  static constexpr Lugar kAnimal{{0, 28}, {168, 168}};
  static constexpr Lugar kNombre{{0, -84}, {210, 40}};
  // Where card `i` of `n` sits (from the screen's middle): rows of at most three, each row
  // centred, so two children's cards are not left at one side of the screen.
  static Vec2 lugarDeTarjeta(std::size_t i, std::size_t n);
  // The name's letters, as large as fit the card's width.
  static float letraDelNombre(const std::string& nombre);

  // Set by the scene on the corner button: the veil and the cards, each with its animal as
  // its first child and a label for the name as its second.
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
