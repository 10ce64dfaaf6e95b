// Opens, from each main-menu button, what its own object's name says.
// A game, the menu again, the exit screen, this app's store page or the privacy policy.
#pragma once

#include "platform/app.h"

namespace silabeo {

class touchMenu : public ComponentOf<touchMenu> {
 public:
  void onEnable() override;
  void onDisable() override;
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);

 private:
  void carga(const std::string& escena, bool conPantallaDeCarga);
};

}  // namespace silabeo
