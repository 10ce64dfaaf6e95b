/*
 * Acts by the lower-cased name of the tapped object: "comenzar" resets the results before it loads
 * and starts a game, "menu" schedules the scene change, and other names do nothing.
 */
#include "games/locas/touch3.h"

#include "engine/text.h"

namespace silabeo {

void touch3::awake() {
  contr = app().findComponent<controlador3>("controlador");
  resul = app().findComponent<Mresultado>("controlador");
}

void touch3::tappedHandler(const Gesture&, const GestureEvent&) {
  std::string nombre = text::toLower(gameObject().name());
  if (nombre == "comenzar") {
    if (resul) resul->inicializa();
    if (contr) {
      contr->cargaEle();
      contr->iniciar();
    }
  } else if (nombre == "menu") {
    invoke("menu", 1.0f, [this] { menu(); });
  }
}

void touch3::menu() { app().loadScene("menu"); }

}  // namespace silabeo
