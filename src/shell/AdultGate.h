// Holds back a button that leaves the app until a grown-up has held it for three seconds.
// Random taps of a young child never get through to a store or web page. The setting
// "gate.off" opens the gate, and then the button works on a plain tap.
#pragma once

#include "engine/app.h"
#include "engine/class_field.h"

namespace silabeo {

class AdultGate : public ComponentOf<AdultGate> {
 public:
  float holdSeconds = 3.0f;
  // A short line for the grown-up ("hold for three seconds"), shown while a finger is on a
  // gated button and a little after; optional, shared by the buttons of a screen.
  Ref<GameObject> aviso;

  // Whether the button's tap handler may leave the app now: the gate is off, or the hold on
  // this button has just lasted long enough.
  static bool allows(GameObject& button);
  static bool isOff(App& app);
  // The exit screen's countdown waits while a grown-up holds a link.
  static bool anyHeld() { return held.get() > 0; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  double nextChange() const override { return holding_ && heldFor_ < holdSeconds ? kEveryFrame : kNever; }

 private:
  void pressed();
  void released();
  void passed();
  void letGo();
  void muestraAviso(bool visible);

  static inline ClassField<int> held{0};  // gated buttons with a finger on them now
  Vec3 scale_{1, 1, 1};
  bool holding_ = false;
  bool letThrough_ = false;
  float heldFor_ = 0;
};

}  // namespace silabeo
