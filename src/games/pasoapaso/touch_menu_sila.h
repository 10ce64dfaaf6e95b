// A consonant button of game 4's family picker: the tap chooses the syllable family named
// by the button, starts its presentation and switches from the picker's view to it.
#pragma once

#include <vector>

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"
#include "games/pasoapaso/controlador4.h"

namespace silabeo {

class touch_menu_sila : public ToqueBoton<touch_menu_sila> {
 public:
  // Objects carrying the cameras: 0 is the picker's view, 1 the presentation's.
  std::vector<Ref<GameObject>> camaras;
  Ref<controlador4> contr4;

  void awake() override;

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
