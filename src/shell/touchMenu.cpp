/*
 * Turns a tap into a scene load or an opened address, chosen by the tapped object's name; a name
 * that matches no case does nothing. Scene loads go through carga, which refuses a second one
 * while the first is under way, and addresses open only if AdultGate allows it.
 */
#include "shell/touchMenu.h"

#include "shell/AdultGate.h"
#include "shell/Direcciones.h"
#include "shell/LoadingScreen.h"

namespace silabeo {

void touchMenu::tappedHandler(const Gesture&, const GestureEvent&) {
  GameObject& self = gameObject();
  const std::string& name = self.name();
  if (name == "cuenta")
    carga("juego1", true);
  else if (name == "intruso")
    carga("juego2", true);
  else if (name == "locas")
    carga("juego3", true);
  else if (name == "pasoApaso")
    carga("juego4", true);
  else if (name == "Menu")
    carga("menu", true);
  else if (name == "salir")
    carga("salida", false);
  else if (name == "PUNTUAR") {
    if (AdultGate::allows(self)) Direcciones::abrir(app(), Direcciones::kClaveTienda, Direcciones::kTienda);
  } else if (name == "politicas") {
    if (AdultGate::allows(self)) Direcciones::abrir(app(), Direcciones::kClavePoliticas, Direcciones::kPoliticas);
  }
}

void touchMenu::carga(const std::string& escena, bool conPantallaDeCarga) {
  // Two fingers, or a second tap before the first screen has come: the first one wins.
  if (app().isLoading()) {
    app().log().info("touchMenu: \"" + gameObject().name() + "\" ignored, a scene is already loading");
    return;
  }
  // This comes after the loading check, so a refused tap doesn't raise the overlay, and before the
  // load it covers.
  if (conPantallaDeCarga) LoadingScreen::show();
  app().loadScene(escena);
}

}  // namespace silabeo
