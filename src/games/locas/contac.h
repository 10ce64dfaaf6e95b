// Judges a game-3 option card's arrival on the word: a right drop or a wrong attempt.
// The right card completes the word, a wrong card costs one attempt, anything else is ignored.
#pragma once

#include <vector>

#include "engine/app.h"
#include "games/kit/Mresultado.h"
#include "games/locas/controlador3.h"

namespace silabeo {

class contac : public ComponentOf<contac> {
 public:
  Ref<controlador3> contr;
  Ref<Mresultado> resul;
  // Particle-effect templates; one of the first three celebrates a right drop.
  std::vector<Ref<GameObject>> efecto;
  // The answer's sounds, as in every game: the chime and the praise of a right drop (the
  // praise after the word), the soft sound and the gentle try-again of a wrong one.
  AudioClip acierto;
  AudioClip elogio;
  AudioClip fallo;
  AudioClip animo;

  void awake() override;
  void onTriggerEnter(GameObject& other) override;

 private:
  void aciertoEn(GameObject& destino);
  void nuevoElemento();
};

}  // namespace silabeo
