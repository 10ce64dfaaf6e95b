/*
 * Turns two sets of the word bank into game 4's upper-case records, each list built on its first
 * request and kept for the whole run.
 */
#include "script/juego4/PalabrasFamilia.h"

#include "platform/text.h"
#include "script/BancoPalabras.h"

namespace silabeo {

namespace {

std::vector<PalabraFamilia> delConjunto(const char* nombre) {
  std::vector<PalabraFamilia> out;
  for (const BancoPalabras::Entrada& e : BancoPalabras::delJuego().conjunto(nombre)) {
    // Only the name loses its accents: "mamá" would become "MAMA", while its syllable stays "MÁ".
    PalabraFamilia p{text::toUpper(text::stripAccents(e.palabra->escrita)), e.palabra->dibujo, {}};
    for (const std::string& s : e.palabra->silabas) p.silabas.push_back(text::toUpper(s));
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

const std::vector<PalabraFamilia>& PalabrasFamilia::todas() {
  static const std::vector<PalabraFamilia> lista = delConjunto("pasoapaso");
  return lista;
}

const std::vector<PalabraFamilia>& PalabrasFamilia::muestra() {
  static const std::vector<PalabraFamilia> lista = delConjunto("muestra");
  return lista;
}

}  // namespace silabeo
