#include "parents/UsosDeVoz.h"

#include <map>

#include "engine/text.h"

namespace silabeo {

namespace {

// clip -> the screens that say it, in the menu's order.
const std::map<std::string, std::string>& tabla() {
  static const std::map<std::string, std::string> t = {
#include "parents/usos_de_voz.inc"
  };
  return t;
}

}  // namespace

std::string UsosDeVoz::de(const std::string& clip) {
  auto it = tabla().find(clip);
  return it == tabla().end() ? "" : it->second;
}

const std::vector<std::string>& UsosDeVoz::grupos() {
  static const std::vector<std::string> g = {"Menú",     "Cuenta",  "Intruso",  "Locas", "Paso a paso",
                                             "En varios juegos", "Sílabas", "Palabras", "Otras"};
  return g;
}

std::string UsosDeVoz::grupo(const std::string& clip, const std::string& texto) {
  if (text::endsWith(clip, "_silabas")) return "Palabras";
  // One word and no sentence marks: a syllable (written in lower case) or a word.
  if (!texto.empty() && texto.find_first_of(" .,!?") == std::string::npos &&
      texto.find("¡") == std::string::npos && texto.find("¿") == std::string::npos) {
    std::string primera = text::firstChars(texto, 1);
    return text::toLower(primera) == primera ? "Sílabas" : "Palabras";
  }
  std::string usos = de(clip);
  if (usos.empty()) return "Otras";
  // The table joins screens with ", " and " y "; the shell's screens all count as the menu.
  bool soloMenu = true;
  for (const std::string& w : {std::string("Cuenta"), std::string("Intruso"), std::string("Locas"), std::string("Paso")})
    if (usos.find(w) != std::string::npos) soloMenu = false;
  if (soloMenu) return "Menú";
  bool varias = usos.find(',') != std::string::npos || usos.find(" y ") != std::string::npos;
  return varias ? "En varios juegos" : usos;
}

}  // namespace silabeo
