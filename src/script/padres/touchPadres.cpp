/*
 * Sends each tap to the action its object's name stands for. The "padres" button loads a scene and
 * needs no panel; the others act on the PanelPadres found at that moment, and do nothing without
 * one.
 */
#include "script/padres/touchPadres.h"

#include "platform/text.h"
#include "script/AdultGate.h"
#include "script/LoadingScreen.h"
#include "script/padres/PanelPadres.h"

namespace silabeo {

void touchPadres::onEnable() {
  subscribeGestures(GestureKind::Tap, "tappedHandler",
                    [this](const Gesture& g, const GestureEvent& e) { tappedHandler(g, e); });
}

void touchPadres::onDisable() { unsubscribeGestures(GestureKind::Tap, "tappedHandler"); }

void touchPadres::tappedHandler(const Gesture&, const GestureEvent&) {
  GameObject& self = gameObject();
  const std::string& nombre = self.name();
  if (nombre == "padres") {
    // The gate is asked first; a tap during a load is dropped, so no second load starts.
    if (!AdultGate::allows(self) || app().isLoading()) return;
    LoadingScreen::show();
    app().loadScene("padres");
    return;
  }
  PanelPadres* panel = app().findComponent<PanelPadres>("PanelPadres");
  if (panel == nullptr) return;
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
