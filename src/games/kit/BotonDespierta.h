// Makes a button look as tappable as it is: dimmed while its collider is off, full colour
// once it is on, with a short pop at the moment it wakes so the child's eye goes to it.
#pragma once

#include "engine/app.h"

namespace silabeo {

class BotonDespierta : public ComponentOf<BotonDespierta> {
 public:
  float dormido = 0.4f;   // the sleeping button's opacity
  float pop = 0.35f;      // seconds the pop lasts
  float crece = 0.22f;    // how much larger it grows at the pop's height

  void awake() override;
  void update() override;
  // Unwatched, a pop that makes no contact begin changes nothing until it ends.
  double nextChange() const override;

  bool despierto() const { return despierto_; }

 private:
  void mira();
  Vec3 escala_{1, 1, 1};
  bool despierto_ = false;
  float desde_ = -1;  // when the pop began; below 0: no pop running
};

}  // namespace silabeo
