/*
 * Routes a tap by the button's name, first to scene changes, then to the panel found in the
 * current scene. The order matters: once PanelNinos or PanelVoces is found, its branch returns
 * even when no name matched, so later branches never see that tap.
 */
#include "parents/touchPadres.h"

#include "engine/text.h"
#include "shell/AdultGate.h"
#include "shell/LoadingScreen.h"
#include "parents/MapaSilabas.h"
#include "parents/PanelPadres.h"
#include "parents/PanelVoces.h"
#include "parents/PanelNinos.h"

namespace silabeo {

void touchPadres::tappedHandler(const Gesture&, const GestureEvent&) {
  GameObject& self = gameObject();
  const std::string& nombre = self.name();
  if (nombre == "padres") {
    // Only this entry asks the gate; the scene buttons below check just that no load is under way.
    if (!AdultGate::allows(self) || app().isLoading()) return;
    LoadingScreen::show();
    app().loadScene("padres");
    return;
  }
  if (nombre == "voces" || nombre == "mapa" || nombre == "ninos" || nombre == "volverPadres") {
    // "volverPadres" is the one name here that differs from its scene; the others are passed to
    // loadScene as they are.
    if (!app().isLoading()) app().loadScene(nombre == "volverPadres" ? "padres" : nombre);
    return;
  }
  if (PanelNinos* ninos = app().findComponent<PanelNinos>("PanelNinos")) {
    int i = -1;
    // The prefix is twelve characters, so "tarjetaNino_4" gives 4. Testing i >= 0 keeps a negative
    // number from becoming a huge index in the cast.
    if (text::startsWith(nombre, "tarjetaNino_") && text::parseInt(nombre.substr(12), i) && i >= 0)
      ninos->elige(static_cast<std::size_t>(i));
    else if (nombre == "anadirNino")
      ninos->anade();
    else if (nombre == "otroDibujo")
      ninos->cambiaDibujo();
    else if (nombre == "nombreNino")
      ninos->pideNombre();
    else if (nombre == "quitarNino")
      ninos->pideQuitar();
    else if (nombre == "quitarSi")
      ninos->confirma();
    else if (nombre == "quitarNo")
      ninos->noQuita();
    return;
  }
  if (nombre == "palabras") {
    if (MapaSilabas* mapa = app().findComponent<MapaSilabas>("MapaSilabas")) mapa->cambiaPalabras();
    return;
  }
  if (PanelVoces* voces = app().findComponent<PanelVoces>("PanelVoces")) {
    if (text::startsWith(nombre, "fila_")) {
      // "fila_3" gives elige(3); a suffix that doesn't parse leaves the selection alone.
      int n = -1;
      if (text::parseInt(nombre.substr(5), n)) voces->elige(n);
    } else if (nombre == "anterior") {
      voces->pasaPagina(-1);
    } else if (nombre == "siguiente") {
      voces->pasaPagina(1);
    } else if (nombre == "escuchar") {
      voces->escucha();
    } else if (nombre == "guardar") {
      voces->guarda();
    } else if (nombre == "descartar") {
      voces->descarta();
    } else if (nombre == "restaurar") {
      voces->pideRestaurar();
    } else if (nombre == "restaurarSi") {
      voces->restaura();
    } else if (nombre == "restaurarNo") {
      voces->noRestaura();
    }
    return;
  }
  PanelPadres* panel = app().findComponent<PanelPadres>("PanelPadres");
  if (panel == nullptr) return;
  // What follows the eight-character prefix is the game's key, as "locas" from "pestana_locas".
  if (text::startsWith(nombre, "pestana_"))
    panel->elige(nombre.substr(8));
  else if (nombre == "exportar")
    panel->exporta();
  else if (nombre == "borrar")
    panel->pideBorrar();
  else if (nombre == "borrarSi")
    panel->borra();
  else if (nombre == "borrarNo")
    panel->noBorra();
}

}  // namespace silabeo
