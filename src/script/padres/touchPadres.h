// The buttons of the grown-ups' corner: the menu's lock (behind the grown-ups' gate) and
// the parents' screen's tabs, export and clear buttons, dispatched on the button's name.
#pragma once

#include "platform/app.h"

namespace silabeo {

class touchPadres : public ComponentOf<touchPadres> {
 public:
  void onEnable() override;
  void onDisable() override;
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
