// A syllable card the child drags onto a word: speaks its syllable when pressed, carries
// no collider while held (so it slides over everything), switches it back on at release
// (so a drop on the word is noticed) unless the game hid it meanwhile, and, 0.3 s after
// any release, every card of its class goes home. Each card class has its own return switch.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/app.h"
#include "engine/class_field.h"
#include "engine/text.h"

namespace silabeo {

template <class Clase>
class PiezaSilaba : public ComponentOf<Clase> {
 public:
  Vec3 posI;
  Vec3 posF;
  float journeyLength = 0.1f;
  float startTime = 0;
  std::vector<AudioClip> sonSila;

  // Set by every press, raised again by the delayed call after a release.
  static inline ClassField<bool> press{false};

  void awake() override {
    posI = this->gameObject().localPosition();
    posF = posI;
    startTime = this->app().time();
  }

  void onEnable() override {
    this->subscribeGestures(GestureKind::Press, "pressedHandler",
                            [this](const Gesture&, const GestureEvent&) { pressedHandler(); });
    this->subscribeGestures(GestureKind::Release, "releasedHandler",
                            [this](const Gesture&, const GestureEvent&) { releasedHandler(); });
  }

  void onDisable() override {
    this->unsubscribeGestures(GestureKind::Press, "pressedHandler");
    this->unsubscribeGestures(GestureKind::Release, "releasedHandler");
  }

  void pressedHandler() {
    press = false;
    GameObject& self = this->gameObject();
    self.setColliderOn(false);
    if (self.tag() != "Numeros") return;
    std::string mine = self.label() ? text::toLower(self.label()->text) : "";
    for (const AudioClip& clip : sonSila)
      if (text::toLower(clip.name) == mine) this->app().audio().playClipAtPoint(clip);
  }

  void releasedHandler() {
    GameObject& self = this->gameObject();
    posF = self.localPosition();
    journeyLength = distance(posI, posF);
    // A card the game put away while a finger held it (the board came) stays out of play.
    if (self.visible()) self.setColliderOn(true);
    // Never cancelled: a press before it fires does not stop it.
    this->invoke("suelto", 0.3f, [this] { suelto(); });
  }

  void suelto() { press = true; }

  // Gliding home until it is there; then it stays where update() put it.
  double nextChange() const override {
    if (!press) return Component::kNever;
    float t = journeyLength > 0 ? (this->app().time() - startTime) * 5.0f / journeyLength : 1.0f;
    return t < 1 ? Component::kEveryFrame : Component::kNever;
  }

  void update() override {
    if (!press) return;
    float t = journeyLength > 0 ? (this->app().time() - startTime) * 5.0f / journeyLength : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    this->gameObject().setLocalPosition(posF + (posI - posF) * t);
  }
};

}  // namespace silabeo
