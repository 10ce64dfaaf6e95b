// Makes a picture swell and shrink gently while its word is being said, so the child sees
// which picture the voice names; it settles back to its own size when the word ends.
#pragma once

#include "engine/app.h"

namespace silabeo {

class Pulso : public ComponentOf<Pulso> {
 public:
  float amplitud = 0.07f;  // of the picture's own scale
  float ritmo = 9.0f;      // radians a second

  void pulsa(float segundos);
  // Back to the picture's own size at once.
  void para();
  bool pulsando() const { return hasta_ >= 0; }
  void update() override;
  // Unwatched, a pulse that makes no contact begin changes nothing until it ends.
  double nextChange() const override;

  // Pulses the object for that long, giving it a pulse first if it has none.
  static void en(GameObject& o, float segundos);
  // Stops the object's pulse, if any.
  static void paraEn(GameObject& o);

 private:
  float desde_ = 0;
  float hasta_ = -1;  // below 0: not pulsing
  Vec3 base_;
};

}  // namespace silabeo
