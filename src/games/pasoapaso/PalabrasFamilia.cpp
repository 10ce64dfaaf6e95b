/*
 * Turns two sets of the word bank into PalabraFamilia records and answers questions about a word's
 * name and sounds. Each list is built on first use and kept in a static, so the pointers busca
 * returns stay valid.
 */
#include "games/pasoapaso/PalabrasFamilia.h"

#include "engine/text.h"
#include "games/kit/BancoPalabras.h"
#include "games/kit/Silabeador.h"

namespace silabeo {

namespace {

std::vector<PalabraFamilia> delConjunto(const char* nombre) {
  std::vector<PalabraFamilia> out;
  for (const BancoPalabras::Entrada& e : BancoPalabras::delJuego().conjunto(nombre)) {
    PalabraFamilia p{text::toUpper(text::stripAccents(e.palabra->escrita)), e.palabra->escrita, e.palabra->dibujo, {}, {}};
    for (const std::string& s : e.palabra->silabas) p.silabas.push_back(text::toUpper(s));
    p.inicios = Silabeador::inicios(e.palabra->silabas);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

const std::vector<PalabraFamilia>& PalabrasFamilia::todas() {
  static const std::vector<PalabraFamilia> lista = delConjunto("pasoapaso");
  return lista;
}

bool PalabraFamilia::suenaComo(std::size_t i, char consonante) const {
  if (i >= inicios.size()) return false;
  std::string familia = text::toLower(std::string(1, consonante));
  // An 'R' is compared as "rr", so the RO of LO-RO, which opens with "r", gives false.
  if (familia == "r") familia = "rr";
  return inicios[i] == familia;
}

// Matches the exact upper-case, accentless name, and looks only in the exercise's words, not in
// muestra's.
const PalabraFamilia* PalabrasFamilia::busca(const std::string& nombre) {
  for (const PalabraFamilia& p : todas())
    if (p.nombre == nombre) return &p;
  return nullptr;
}

const std::vector<PalabraFamilia>& PalabrasFamilia::muestra() {
  static const std::vector<PalabraFamilia> lista = delConjunto("muestra");
  return lista;
}

}  // namespace silabeo
