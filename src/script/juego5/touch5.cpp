/*
 * Handles a tap by the object's name, compared in lower case; other names do nothing.
 */
#include "script/juego5/touch5.h"

#include "platform/text.h"

namespace silabeo {

void touch5::tappedHandler(const Gesture&, const GestureEvent&) {
  std::string nombre = text::toLower(gameObject().name());
  if (nombre == "comenzar")
    app().log().info("entre");
  else if (nombre == "menu")
    app().loadScene("menu");
}

}  // namespace silabeo
