// Tap wiring shared by every button component: its tappedHandler is subscribed to the
// object's taps while the object is active (onEnable) and unsubscribed when it is not.
#pragma once

#include "engine/app.h"

namespace silabeo {

template <class Clase>
class ToqueBoton : public ComponentOf<Clase> {
 public:
  void onEnable() override {
    this->subscribeGestures(GestureKind::Tap, "tappedHandler", [this](const Gesture& sender, const GestureEvent& e) {
      static_cast<Clase*>(this)->tappedHandler(sender, e);
    });
  }

  void onDisable() override { this->unsubscribeGestures(GestureKind::Tap, "tappedHandler"); }
};

}  // namespace silabeo
