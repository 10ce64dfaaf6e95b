// Slides a panel in from an offset each time it becomes active.
// After a delay (the first time only) it glides home with a critically damped motion that
// never passes the resting place.
#pragma once

#include <vector>

#include "engine/app.h"

namespace silabeo {

class appear : public ComponentOf<appear> {
 public:
  Vec2 distance;   // offset from the resting place at which the panel shows up
  Vec2 startPos;   // the resting place, read at creation
  float delay = 0;
  bool move = false;  // set once the first delay has passed; never cleared
  float smoothTime = 0.5f;
  Vec3 velocity;  // carried from step to step and from one activation to the next

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  // Gliding until it rests on its place, with no speed left.
  double nextChange() const override;

 private:
  // Canvas units from its place, and units a second, under which the panel has arrived.
  static constexpr float kAlLlegar = 0.01f;
  std::vector<Step> iMove(float waitTime);
  // The panel's layout rectangle; none (logged at creation) when the object is no panel.
  Layout* rect() const { return gameObject().layout(); }
};

}  // namespace silabeo
