/*
 * Looks up the scene's rating prompt at each tap and passes on the answer that the tapped button's
 * name stands for; without a prompt, the tap is only logged.
 */
#include "shell/touchCalifica.h"

#include "shell/AdultGate.h"
#include "shell/califica.h"

namespace silabeo {

void touchCalifica::tappedHandler(const Gesture&, const GestureEvent&) {
  GameObject& self = gameObject();
  califica* prompt = app().findComponent<califica>("califica");
  if (prompt == nullptr) {
    app().log().error("touchCalifica: no rating prompt \"califica\" in this scene");
    return;
  }
  if (self.name() == "botonSi") {
    if (AdultGate::allows(self)) prompt->calSi();
  } else if (self.name() == "botonNo") {
    prompt->calNo();
  }
}

}  // namespace silabeo
