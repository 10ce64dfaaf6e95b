/*
 * A tap plays the tapped object's own sound; an object without one logs an error instead.
 */
#include "shell/touchSonido.h"

namespace silabeo {

void touchSonido::tappedHandler(const Gesture&, const GestureEvent&) {
  AudioSource* source = gameObject().audio();
  if (source == nullptr) {
    app().log().error("touchSonido: \"" + gameObject().name() + "\" has no sound to play");
    return;
  }
  source->play();
}

}  // namespace silabeo
