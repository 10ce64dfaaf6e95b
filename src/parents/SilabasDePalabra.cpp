/*
 * Finds a word's syllables in a map built once from the word bank, with Dominio::clave applied to
 * both the stored words and the one asked for.
 */
#include "parents/SilabasDePalabra.h"

#include <map>

#include "games/kit/BancoPalabras.h"
#include "parents/Dominio.h"
#include "parents/Partida.h"

namespace silabeo {

std::vector<std::string> SilabasDePalabra::de(const std::string& palabra) {
  static const std::map<std::string, std::vector<std::string>> porPalabra = [] {
    std::map<std::string, std::vector<std::string>> m;
    // If two bank words share a key, the later one's syllables stay.
    for (const PalabraBanco& p : BancoPalabras::delJuego().palabras()) m[Dominio::clave(p.escrita)] = p.silabas;
    return m;
  }();
  auto it = porPalabra.find(Dominio::clave(Partida::limpiaPalabra(palabra)));
  return it == porPalabra.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace silabeo
