/*
 * Compares the tapped object's lower-cased name, so "Comenzar" and "comenzar" act alike; other
 * names do nothing.
 */
#include "games/pasoapaso/exercise/touch5.h"

#include "engine/text.h"

namespace silabeo {

void touch5::tappedHandler(const Gesture&, const GestureEvent&) {
  std::string nombre = text::toLower(gameObject().name());
  if (nombre == "comenzar")
    app().log().info("entre");
  else if (nombre == "menu")
    app().loadScene("menu");
}

}  // namespace silabeo
