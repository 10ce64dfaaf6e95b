// A scene small enough to reason about pixel by pixel.
// A camera and one tappable fish (2 x 2 world units at the centre, drawn with the
// picture "rojo") that counts its taps.
#pragma once

#include "engine/app.h"
#include "engine/component.h"

namespace silabeo::testing {

class TapCounter : public ComponentOf<TapCounter> {
 public:
  int taps = 0;
  void onEnable() override {
    subscribeGestures(GestureKind::Tap, "cuenta", [this](const Gesture&, const GestureEvent&) { ++taps; });
  }
};

inline void tinyScene(App& a) {
  auto& cam = a.create("Main Camera");
  cam.setTag("MainCamera");
  cam.addCamera();
  auto& pez = a.create("pez");
  pez.addSprite("rojo", {2, 2});
  pez.addCollider({2, 2});
  pez.addGesture(GestureKind::Tap);
  pez.addComponent<TapCounter>();
}

inline int tapsOn(App& app) { return app.findComponent<TapCounter>("pez")->taps; }

}  // namespace silabeo::testing
