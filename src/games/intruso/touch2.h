// Game 2's taps: judges a tapped picture by its name (right: the word is found and shown
// enlarged; wrong: one more attempt), and runs the start and menu buttons.
#pragma once

#include <vector>

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"
#include "games/kit/Mresultado.h"
#include "games/intruso/controlador2.h"

namespace silabeo {

class touch2 : public ToqueBoton<touch2> {
 public:
  Ref<controlador2> contr;
  Ref<Mresultado> resul;
  std::vector<AudioClip> sonidos;  // 0: the right-answer chime, 1: the soft wrong sound
  std::vector<Ref<GameObject>> efecto;
  AudioClip elogio;  // said after the word of a right answer
  AudioClip animo;   // the gentle try-again of a wrong one

  void awake() override;

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
  void menu();

 private:
  void acierto(const std::string& nombre);
  void error(const std::string& nombre);
  // The syllable count written between the first two "_" of a picture's name; 0 when absent
  // (the board then logs the stray key and changes nothing).
  static int cuenta(const std::string& nombre);
  static constexpr float kApagado = 0.35f;  // the opacity of a picture found wrong
};

}  // namespace silabeo
