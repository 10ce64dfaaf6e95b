// Answers taps on game 4's buttons: start the exercise, go back to the family picker,
// switch the cards between upper and lower case, and return to the main menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"
#include "games/pasoapaso/controlador4.h"
#include "games/pasoapaso/exercise/controlador5.h"

namespace silabeo {

class touch4 : public ToqueBoton<touch4> {
 public:
  // The case buttons: 0 is shown after a switch to upper case, 1 after one to lower case.
  std::array<Ref<GameObject>, 2> botMaMi;
  // Objects carrying the cameras; 1 is the exercise's view, 2 the picker's.
  std::vector<Ref<GameObject>> camaras;
  Ref<controlador5> contr;
  Ref<controlador4> contr4;

  void awake() override;

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
  void MayusMinus(const std::string& t);
  void menu();

 private:
  void camara(std::size_t i, bool on);
  void cambiaBoton(std::size_t mostrado);
};

}  // namespace silabeo
