// What a wrong answer looks like on the thing the child touched, from the same frame on:
// a red cross (the object's child "cruz") that fades, and for buttons and pictures a short
// shake. Cards are not shaken: they are on their way home.
#pragma once

#include "engine/app.h"

namespace silabeo {

class ReaccionMal : public ComponentOf<ReaccionMal> {
 public:
  bool sacude = true;
  float duracion = 0.8f;  // seconds the cross takes to fade
  float temblor = 0.35f;  // seconds of shaking
  float amplitud = 0.12f;

  void mal();
  void update() override;
  double nextChange() const override { return desde_ >= 0 ? kEveryFrame : kNever; }

  // Calls mal() on the object's reaction, if it has one.
  static void en(GameObject& tocado);

 private:
  GameObject* cruz();
  float desde_ = -1;  // when the reaction began; below 0: none running
  Vec3 base_;
};

}  // namespace silabeo
