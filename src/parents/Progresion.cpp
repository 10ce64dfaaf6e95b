#include "parents/Progresion.h"

#include "games/kit/Catalogo.h"
#include "parents/Partida.h"

namespace silabeo {

const std::vector<EligePalabras::Candidata>& Progresion::palabras() {
  static const std::vector<EligePalabras::Candidata> lista = [] {
    std::vector<EligePalabras::Candidata> out;
    for (int n = 1; n <= 4; ++n)
      for (const Palabra& p : Catalogo::cuenta())
        if (p.silabas == n) out.push_back({Partida::limpiaPalabra(p.escrita), Catalogo::partes(p)});
    return out;
  }();
  return lista;
}

}  // namespace silabeo
