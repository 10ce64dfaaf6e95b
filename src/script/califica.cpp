/*
 * Counts awakenings in the stored "cantidad" and, once it has reached kVeces, shows the rating
 * panel unless "calificar" holds "NO".
 */
#include "script/califica.h"

#include "script/Direcciones.h"

namespace silabeo {

void califica::awake() {
  app().ads().initialize([](const std::string&) {});
  Settings& s = app().settings();
  int n = s.getInt("cantidad");
  // The first kVeces awakenings only count. After that the number stays put, so the panel returns
  // each time until an answer changes the settings.
  if (n < kVeces) {
    s.setInt("cantidad", n + 1);
    return;
  }
  bool silenciado = s.getString("calificar") == "NO";
  if (GameObject* panel = calificar.get())
    panel->setActive(!silenciado);
  else
    app().log().error("califica: the scene gave no prompt panel");
}

void califica::calSi() {
  calificar = Ref<GameObject>(app().find("Calificar"));
  // "NO" means do not ask again, so a yes stores it too.
  app().settings().setString("calificar", "NO");
  if (GameObject* panel = calificar.get()) panel->setActive(false);
  Direcciones::abrir(app(), Direcciones::kClaveTienda, Direcciones::kTienda);
}

void califica::calNo() {
  calificar = Ref<GameObject>(app().find("Calificar"));
  if (GameObject* panel = calificar.get()) panel->setActive(false);
  app().settings().setString("calificar", "SI");
  app().settings().setInt("cantidad", 0);
}

}  // namespace silabeo
