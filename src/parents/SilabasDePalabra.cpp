#include "parents/SilabasDePalabra.h"

#include <map>

#include "games/kit/Catalogo.h"
#include "parents/Partida.h"

namespace silabeo {

std::vector<std::string> SilabasDePalabra::de(const std::string& palabra) {
  static const std::map<std::string, std::vector<std::string>> porPalabra = [] {
    std::map<std::string, std::vector<std::string>> m;
    for (const Palabra& p : Catalogo::cuenta()) m[Partida::limpiaPalabra(p.escrita)] = Catalogo::partes(p);
    return m;
  }();
  auto it = porPalabra.find(Partida::limpiaPalabra(palabra));
  return it == porPalabra.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace silabeo
