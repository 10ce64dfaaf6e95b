// A reduced button handler for game 4's exercise: it knows only the start button, which it
// notes in the log, and the menu button.
#pragma once

#include "platform/app.h"

namespace silabeo {

class touch5 : public ComponentOf<touch5> {
 public:
  void onEnable() override;
  void onDisable() override;

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
};

}  // namespace silabeo
