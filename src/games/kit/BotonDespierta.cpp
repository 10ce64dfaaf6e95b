/*
 * Each frame compares the collider with its last known state, starts a pop on the change from off
 * to on, then redraws opacity and scale.
 */
#include "games/kit/BotonDespierta.h"

#include <cmath>

namespace silabeo {

void BotonDespierta::awake() {
  // This scale is the base of every later frame, so a size set on the button afterwards is
  // overwritten.
  escala_ = gameObject().localScale();
  despierto_ = gameObject().colliderOn();
  mira();
}

void BotonDespierta::update() {
  bool ahora = gameObject().colliderOn();
  // Only a button that can be seen pops; one shown and woken together pops as it appears.
  if (ahora && !despierto_ && gameObject().visible()) desde_ = app().time();
  despierto_ = ahora;
  mira();
}

double BotonDespierta::nextChange() const {
  if (desde_ < 0) return kNever;
  GameObject& b = gameObject();
  // Current growth factor; dividing by it turns the pop's full range into factors relative to the
  // present size.
  const float ahora = escala_.x != 0 ? b.localScale().x / escala_.x : 0;
  if (app().watched() || !(ahora > 0) || !(pop > 0) ||
      !app().scalingMeetsNothing(b, 1 / ahora, (1 + std::fabs(crece)) / ahora))
    return kEveryFrame;
  return justBefore(desde_ + pop);
}

void BotonDespierta::mira() {
  GameObject& b = gameObject();
  if (Sprite* s = b.sprite()) s->color.a = despierto_ ? 1.0f : dormido;
  float k = 1;
  if (desde_ >= 0) {
    float t = (app().time() - desde_) / pop;
    // Falling asleep cuts the pop short and restores the base size.
    if (t >= 1 || !despierto_)
      desde_ = -1;
    else
      k = 1 + crece * std::sin(3.14159265f * t);
  }
  b.setLocalScale({escala_.x * k, escala_.y * k, escala_.z});
}

}  // namespace silabeo
