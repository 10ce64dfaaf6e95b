/*
 * Counts openings in the settings and, once the count is full, shows or hides the panel by the
 * stored answer. Accepting leaves the count full; declining sets it back to zero.
 */
#include "shell/califica.h"

#include "engine/settings_keys.h"
#include "shell/Direcciones.h"

namespace silabeo {

void califica::awake() {
  // Stays ahead of the early return, so that silent openings start the ads too.
  app().ads().initialize([](const std::string&) {});
  Settings& s = app().settings();
  int n = s.getInt(setting::kCantidad);
  // Stored counts 0 to 10 stay silent; the twelfth opening reads 11 and goes on.
  if (n < kVeces) {
    s.setInt(setting::kCantidad, n + 1);
    return;
  }
  bool silenciado = s.getString(setting::kCalificar) == "NO";
  if (GameObject* panel = calificar.get())
    panel->setActive(!silenciado);
  else
    app().log().error("califica: the scene gave no prompt panel");
}

void califica::calSi() {
  calificar = Ref<GameObject>(app().find("Calificar"));
  // "NO" means do not ask again, so accepting stores it.
  app().settings().setString(setting::kCalificar, "NO");
  if (GameObject* panel = calificar.get()) panel->setActive(false);
  Direcciones::abrir(app(), Direcciones::kClaveTienda, Direcciones::kTienda);
}

void califica::calNo() {
  calificar = Ref<GameObject>(app().find("Calificar"));
  if (GameObject* panel = calificar.get()) panel->setActive(false);
  app().settings().setString(setting::kCalificar, "SI");
  app().settings().setInt(setting::kCantidad, 0);
}

}  // namespace silabeo
