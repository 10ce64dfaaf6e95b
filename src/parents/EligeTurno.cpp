/*
 * Makes the choices of a turn by asking Dominio which syllables the child knows, and leaves to
 * Random what that knowledge does not settle. The functions keep no state and do not change the
 * lists they are given. Those that pick from a list return places in it, so a result holds only
 * while the caller's list keeps its order.
 */
#include "parents/EligeTurno.h"

#include <algorithm>
#include <limits>

namespace silabeo {

namespace {

template <class T>
void baraja(std::vector<T>& v, Random& azar) {
  // Each pass settles place i - 1 with one of the first i elements. The upper bound of range has
  // to be exclusive, since v[i] may lie past the end.
  for (std::size_t i = v.size(); i > 1; --i)
    std::swap(v[i - 1], v[static_cast<std::size_t>(azar.range(0, static_cast<int>(i)))]);
}

}  // namespace

bool EligeTurno::sabida(const Dominio& dominio, const EligePalabras::Candidata& c) {
  // A candidate with no syllables counts as known, because all_of is true on an empty list.
  return std::all_of(c.silabas.begin(), c.silabas.end(),
                     [&](const std::string& s) { return dominio.sabida(Dominio::kSilaba, s); });
}

std::vector<std::size_t> EligeTurno::otras(const Dominio& dominio, const std::vector<EligePalabras::Candidata>& grupo,
                                           std::size_t n, Random& azar) {
  std::vector<std::size_t> sabidas, resto;
  for (std::size_t i = 0; i < grupo.size(); ++i) (sabida(dominio, grupo[i]) ? sabidas : resto).push_back(i);
  baraja(sabidas, azar);
  baraja(resto, azar);
  sabidas.insert(sabidas.end(), resto.begin(), resto.end());
  // The cut comes after the joining, so known words go last: with 3 known, 5 others and n = 4, all
  // 3 known stay and one random other joins them. A group smaller than n gives fewer.
  if (sabidas.size() > n) sabidas.resize(n);
  return sabidas;
}

bool EligeTurno::huecoAlFinal(const Dominio& dominio, const std::vector<std::string>& silabas, Random& azar) {
  if (silabas.size() >= 2) {
    bool primera = dominio.sabida(Dominio::kSilaba, silabas.front());
    bool ultima = dominio.sabida(Dominio::kSilaba, silabas.back());
    // With the first known and the last not, this returns true and the gap falls on the last.
    if (primera != ultima) return primera;
  }
  return azar.range(0, 2) == 1;
}

std::vector<std::string> EligeTurno::distractores(const Dominio& dominio, const std::vector<std::string>& cartas,
                                                  const std::vector<std::string>& frontera) {
  std::vector<std::string> out;
  for (const std::string& c : cartas) {
    // Only the card is turned into its key here, so `frontera` must already hold keys.
    bool aprende = std::find(frontera.begin(), frontera.end(), Dominio::clave(c)) != frontera.end();
    if (aprende || dominio.sabida(Dominio::kSilaba, c)) out.push_back(c);
  }
  return out;
}

std::size_t EligeTurno::silaba(const Dominio& dominio, const std::vector<std::string>& quedan, Random& azar) {
  for (std::size_t i = 0; i < quedan.size(); ++i)
    if (!dominio.sabida(Dominio::kSilaba, quedan[i])) return i;
  return quedan.empty() ? 0 : static_cast<std::size_t>(azar.range(0, static_cast<int>(quedan.size())));
}

std::size_t EligeTurno::palabra(const Dominio& dominio, const std::vector<EligePalabras::Candidata>& palabras,
                                std::optional<std::string> ultima, Random& azar) {
  if (palabras.empty()) return 0;
  auto desconocidas = [&](const EligePalabras::Candidata& c) {
    return std::count_if(c.silabas.begin(), c.silabas.end(),
                         [&](const std::string& s) { return !dominio.sabida(Dominio::kSilaba, s); });
  };
  std::vector<std::size_t> mejores;
  auto menos = std::numeric_limits<std::ptrdiff_t>::max();
  for (std::size_t i = 0; i < palabras.size(); ++i) {
    // A lone word may repeat, as there is nothing else to offer.
    if (ultima && palabras.size() > 1 && Dominio::clave(palabras[i].palabra) == Dominio::clave(*ultima)) continue;
    std::ptrdiff_t n = desconocidas(palabras[i]);
    // A strictly better count restarts the list: counts 2, 1, 1 leave places 1 and 2 to draw from.
    if (n < menos) {
      menos = n;
      mejores.clear();
    }
    if (n == menos) mejores.push_back(i);
  }
  // Reached when every entry has the key of `ultima`.
  if (mejores.empty()) return 0;
  return mejores[static_cast<std::size_t>(azar.range(0, static_cast<int>(mejores.size())))];
}

}  // namespace silabeo
