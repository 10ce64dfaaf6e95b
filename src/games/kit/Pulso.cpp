#include "games/kit/Pulso.h"

#include <cmath>

namespace silabeo {

void Pulso::en(GameObject& o, float segundos) {
  Pulso* p = o.getComponent<Pulso>();
  if (p == nullptr) p = &o.addComponent<Pulso>();
  p->pulsa(segundos);
}

void Pulso::paraEn(GameObject& o) {
  if (Pulso* p = o.getComponent<Pulso>()) p->para();
}

void Pulso::pulsa(float segundos) {
  if (hasta_ < 0) base_ = gameObject().localScale();
  desde_ = app().time();
  hasta_ = desde_ + segundos;
}

void Pulso::para() {
  if (hasta_ < 0) return;
  gameObject().setLocalScale(base_);
  hasta_ = -1;
}

void Pulso::update() {
  if (hasta_ < 0) return;
  float t = app().time();
  if (t >= hasta_) {
    para();
    return;
  }
  // Always at least its own size: it swells, never shrinks below it.
  float k = 1 + amplitud * std::fabs(std::sin((t - desde_) * ritmo));
  gameObject().setLocalScale({base_.x * k, base_.y * k, base_.z});
}

}  // namespace silabeo
