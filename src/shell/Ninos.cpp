/*
 * Reads the children from the records and keeps the current one as an id in the settings. The id
 * is matched against the list at each read, so a stale one falls back to the first child and stays
 * stored.
 */
#include "shell/Ninos.h"

#include "engine/settings_keys.h"

namespace silabeo {

const std::vector<std::string>& Ninos::dibujos() {
  static const std::vector<std::string> lista = {"perro", "conejo", "leon", "koala", "pato", "elefante"};
  return lista;
}

std::vector<ChildProfile> Ninos::todos(App& app) {
  ChildRecords* registro = app.documents().childRecords();
  return registro == nullptr ? std::vector<ChildProfile>{} : registro->children();
}

std::optional<ChildProfile> Ninos::actual(App& app) {
  auto ninos = todos(app);
  if (ninos.empty()) return std::nullopt;
  int elegido = app.settings().getInt(setting::kNino);
  for (const ChildProfile& n : ninos)
    if (n.id == elegido) return n;
  return ninos.front();
}

bool Ninos::elige(App& app, ChildId nino) {
  for (const ChildProfile& n : todos(app)) {
    // Only an id found in the list is stored; an unknown one leaves the setting alone.
    if (n.id != nino) continue;
    app.settings().setInt(setting::kNino, static_cast<int>(nino));
    return true;
  }
  return false;
}

}  // namespace silabeo
