/*
 * Settles on a stored address or its default through one chain of checks, and hands the result to
 * the app. Opening goes through the same checks as reading, so a refused setting never reaches
 * openUrl from here.
 */
#include "shell/Direcciones.h"

#include "engine/address.h"

namespace silabeo {

std::string Direcciones::leer(App& app, const std::string& clave, const std::string& porDefecto, bool web) {
  Settings& s = app.settings();
  std::string motivo;
  if (!s.has(clave)) {
    app.log().info("Direcciones: setting \"" + clave + "\" is not set; using " + porDefecto);
    return porDefecto;
  }
  auto it = s.data().find(clave);
  // Gives null instead of throwing when the setting holds another type, such as a number.
  const std::string* texto = std::get_if<std::string>(&it->second);
  if (texto == nullptr)
    motivo = "is not text";
  else if (texto->empty())
    motivo = "is empty";
  else
    motivo = address::refusal(*texto, web);
  if (motivo.empty()) return *texto;
  app.log().error("Direcciones: setting \"" + clave + "\" " + motivo + "; using " + porDefecto);
  return porDefecto;
}

void Direcciones::abrir(App& app, const std::string& clave, const std::string& porDefecto) {
  app.openUrl(leer(app, clave, porDefecto));
}

}  // namespace silabeo
