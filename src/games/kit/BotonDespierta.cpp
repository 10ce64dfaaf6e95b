#include "games/kit/BotonDespierta.h"

#include <cmath>

namespace silabeo {

void BotonDespierta::awake() {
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

void BotonDespierta::mira() {
  GameObject& b = gameObject();
  if (Sprite* s = b.sprite()) s->color.a = despierto_ ? 1.0f : dormido;
  float k = 1;
  if (desde_ >= 0) {
    float t = (app().time() - desde_) / pop;
    if (t >= 1 || !despierto_)
      desde_ = -1;
    else
      k = 1 + crece * std::sin(3.14159265f * t);
  }
  b.setLocalScale({escala_.x * k, escala_.y * k, escala_.z});
}

}  // namespace silabeo
