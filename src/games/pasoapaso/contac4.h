// Judges a game-4 option card's arrival on the word's gap: the right card completes the
// word, sparkles, lets the word be heard and brings the next turn; a wrong one is noted. Both
// go to the child's records, a round of five words at a time.
#pragma once

#include <string>

#include "engine/app.h"
#include "games/kit/Mresultado.h"
#include "games/pasoapaso/controlador4.h"
#include "games/pasoapaso/exercise/controlador5.h"

namespace silabeo {

class contac4 : public ComponentOf<contac4> {
 public:
  Ref<controlador5> contr;
  Ref<controlador4> controla;
  Ref<Mresultado> resul;
  // The sparkle shown on a right drop.
  Ref<GameObject> efecto;
  // The answer's sounds, as in every game (the praise after the word).
  AudioClip acierto;
  AudioClip elogio;
  AudioClip fallo;
  AudioClip animo;
  // Every round of five words ends in a celebration: confetti and applause.
  Ref<GameObject> festejo;
  AudioClip aplauso;

  void awake() override;
  void onTriggerEnter(GameObject& other) override;

  std::string asignaNombre(GameObject& g);
  void nuevoElemento();

 private:
  void completa(GameObject& hueco);
  void celebraRonda();
  // The board row (1 to 4 syllables) of the turn's word, for the child's records.
  int filaDeLaPalabra() const;
};

}  // namespace silabeo
