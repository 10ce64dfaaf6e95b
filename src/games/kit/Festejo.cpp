/*
 * Enabling the object starts both clips in the same call, then the particles of its "festejo"
 * children.
 */
#include "games/kit/Festejo.h"

namespace silabeo {

void Festejo::onEnable() {
  app().audio().playClipAtPoint(aplauso);
  app().audio().playClipAtPoint(fanfarria);
  for (GameObject* hijo : gameObject().children())
    if (hijo->name() == "festejo" && hijo->particles() != nullptr) hijo->particles()->play();
}

}  // namespace silabeo
