#include "games/kit/ReaccionMal.h"

#include <cmath>

namespace silabeo {

GameObject* ReaccionMal::cruz() {
  for (GameObject* hijo : gameObject().children())
    if (hijo->name() == "cruz") return hijo;
  return nullptr;
}

void ReaccionMal::en(GameObject& tocado) {
  if (ReaccionMal* r = tocado.getComponent<ReaccionMal>()) r->mal();
}

void ReaccionMal::mal() {
  // A second wrong answer while the first still shakes starts again from the same place.
  if (desde_ < 0) base_ = gameObject().localPosition();
  desde_ = app().time();
  if (GameObject* c = cruz()) {
    c->setVisible(gameObject().visible());
    if (Sprite* s = c->sprite()) s->color.a = 1;
  }
}

void ReaccionMal::update() {
  if (desde_ < 0) return;
  float t = app().time() - desde_;
  GameObject& self = gameObject();
  if (sacude) {
    float k = t < temblor ? std::sin(t * 50.0f) * amplitud * (1 - t / temblor) : 0.0f;
    self.setLocalPosition({base_.x + k, base_.y, base_.z});
  }
  GameObject* c = cruz();
  bool sigue = t < duracion && self.visible();
  if (c != nullptr) {
    c->setVisible(sigue);
    if (Sprite* s = c->sprite()) s->color.a = sigue ? 1 - t / duracion : 0;
  }
  if (!sigue) {
    if (sacude) self.setLocalPosition(base_);
    desde_ = -1;
  }
}

}  // namespace silabeo
