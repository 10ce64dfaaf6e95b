/*
 * Turns a tap on an exit-screen button into opening its page. The handler looks for its own
 * object's name in a fixed table, asks the adult gate, and then hands Direcciones a setting key
 * and the default address. A name without a row does nothing.
 */
#include "shell/touchSalida.h"

#include "engine/settings_keys.h"
#include "shell/AdultGate.h"
#include "shell/Direcciones.h"

namespace silabeo {

// The table is built on the first call and kept, so later calls return the same rows.
const std::vector<touchSalida::Enlace>& touchSalida::enlaces() {
  // The publisher's defaults; each row is a setting it may replace.
  static const std::vector<Enlace> tabla = {
      {"Abecedario", "market://details?id=com.Company.Abecedario"},
      {"Numeros", "market://details?id=com.Company.Numeros"},
      {"Animales", "market://details?id=com.Company.Animales"},
      {"Vocales", "market://details?id=com.Company.Vocales"},
      {"Memoria", "market://details?id=com.Company.Memoria"},
      {"Colorear", "market://details?id=com.Company.Colorear"},
      {"Xilofono", "market://details?id=com.Company.Xilofono"},
      {"Musica", "market://details?id=com.Company.Xilofono"},  // the xylophone app's former name
      {"Cuentos", "market://details?id=com.Company.Cuentos"},
      {"Sumas", "market://details?id=com.Company.Sumas"},
      {"Frutas", "market://details?id=com.Company.Frutas"},
      {"Dinosaurios", "market://details?id=com.Company.Dinosaurios"},
      {"Trenes", "market://details?id=com.Company.Trenes"},
      {"Noche", "market://details?id=com.Company.Noche"},
      {"MasJuegos", "market://search?q=pub:Tavimoro"},
      {"Web", "https://www.tavimoro.com"},
      {"Facebook", "https://www.facebook.com/tavimoro"},
      {"Youtube", "https://www.youtube.com/@tavimoro"},
  };
  return tabla;
}

void touchSalida::tappedHandler(const Gesture&, const GestureEvent&) {
  GameObject& self = gameObject();
  for (const Enlace& e : enlaces()) {
    if (self.name() != e.boton) continue;
    // The gate is asked after the name has matched. For the button "Web" the key is the prefix
    // followed by "Web".
    if (AdultGate::allows(self)) Direcciones::abrir(app(), std::string(setting::kSalidaPrefix) + e.boton, e.direccion);
    return;
  }
}

}  // namespace silabeo
