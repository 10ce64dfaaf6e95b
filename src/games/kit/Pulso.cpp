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

double Pulso::nextChange() const {
  if (!pulsando()) return kNever;
  GameObject& o = gameObject();
  const float ahora = base_.x != 0 ? o.localScale().x / base_.x : 0;
  if (app().watched() || !(ahora > 0) || !app().scalingMeetsNothing(o, 1 / ahora, (1 + std::fabs(amplitud)) / ahora))
    return kEveryFrame;
  return justBefore(hasta_);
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
