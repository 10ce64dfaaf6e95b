// Plays its own object's sound when the button is tapped.
// The menu's greeting, or a screen's spoken message once more.
#pragma once

#include "platform/app.h"

namespace silabeo {

class touchSonido : public ComponentOf<touchSonido> {
 public:
  void onEnable() override;
  void onDisable() override;
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
