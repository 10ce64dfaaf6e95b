#include "shell/AdultGate.h"

#include <algorithm>

#include "engine/settings_keys.h"

namespace silabeo {

namespace {
constexpr float kAvisoSegundos = 2.5f;  // the hint stays a moment after the finger lifts
constexpr float kCrece = 0.15f;         // the button swells while held, so the grown-up sees it counting
}  // namespace

bool AdultGate::isOff(App& app) { return app.settings().getFlag(setting::kGateOff); }

bool AdultGate::allows(GameObject& button) {
  if (isOff(button.app())) return true;
  AdultGate* gate = button.getComponent<AdultGate>();
  return gate != nullptr && gate->letThrough_;
}

void AdultGate::awake() { scale_ = gameObject().localScale(); }

void AdultGate::onEnable() {
  subscribeGestures(GestureKind::Press, "pressedHandler", [this](const Gesture&, const GestureEvent&) { pressed(); });
  subscribeGestures(GestureKind::Release, "releasedHandler",
                    [this](const Gesture&, const GestureEvent&) { released(); });
}

void AdultGate::onDisable() {
  unsubscribeGestures(GestureKind::Press, "pressedHandler");
  unsubscribeGestures(GestureKind::Release, "releasedHandler");
  letGo();
}

void AdultGate::pressed() {
  if (isOff(app()) || holding_) return;
  holding_ = true;
  heldFor_ = 0;
  ++held.get();
  cancelInvoke("ocultaAviso");
  muestraAviso(true);
  invoke("pasa", holdSeconds, [this] { passed(); });
}

void AdultGate::released() {
  if (!holding_) return;
  letGo();
  invoke("ocultaAviso", kAvisoSegundos, [this] {
    if (!anyHeld()) muestraAviso(false);
  });
}

// The hold lasted: the button's own tap handlers run now, and this once they may leave the app.
void AdultGate::passed() {
  if (!holding_) return;
  heldFor_ = holdSeconds;  // no more swelling while the finger stays down
  gameObject().setLocalScale(scale_);
  Ref<AdultGate> self(this);
  letThrough_ = true;
  GestureEvent event;
  for (Gesture* g : gameObject().gestures(GestureKind::Tap)) {
    if (!self) return;
    g->fire(event);
  }
  if (self) letThrough_ = false;
}

void AdultGate::letGo() {
  cancelInvoke("pasa");
  if (!holding_) return;
  holding_ = false;
  held.get() = std::max(0, held.get() - 1);
  gameObject().setLocalScale(scale_);
}

void AdultGate::update() {
  if (!holding_ || heldFor_ >= holdSeconds) return;
  heldFor_ += app().deltaTime();
  float k = 1 + kCrece * std::min(1.0f, heldFor_ / holdSeconds);
  gameObject().setLocalScale(scale_ * k);
}

void AdultGate::muestraAviso(bool visible) {
  if (GameObject* a = aviso.get()) a->setVisible(visible);
}

}  // namespace silabeo
