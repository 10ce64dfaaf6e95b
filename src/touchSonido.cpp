/*
 * Plays the object's own sound on a tap, but only between onEnable, which subscribes the handler,
 * and onDisable.
 */
#include "touchSonido.h"

namespace silabeo {

void touchSonido::onEnable() {
  subscribeGestures(GestureKind::Tap, "tappedHandler",
                    [this](const Gesture& g, const GestureEvent& e) { tappedHandler(g, e); });
}

// Kind and name must stay the same as in onEnable.
void touchSonido::onDisable() { unsubscribeGestures(GestureKind::Tap, "tappedHandler"); }

void touchSonido::tappedHandler(const Gesture&, const GestureEvent&) {
  AudioSource* source = gameObject().audio();
  if (source == nullptr) {
    app().log().error("touchSonido: \"" + gameObject().name() + "\" has no sound to play");
    return;
  }
  source->play();
}

}  // namespace silabeo
