// Keeps its object's reference point inside a camera's view, frame by frame.
// Game 3 puts it on the option cards, so a card dragged towards an edge never leaves the screen.
#pragma once

#include "engine/app.h"

namespace silabeo {

class limitarPantalla : public ComponentOf<limitarPantalla> {
 public:
  // The object carrying the camera whose view bounds this one.
  Ref<GameObject> Camara;

  void update() override;
  // Only a card that something else moved needs bringing back.
  double nextChange() const override { return kNever; }
};

}  // namespace silabeo
