/*
 * Sorts the bank's words from the sets in kConjuntos into one teaching order, and picks out of it
 * the words a game's own list holds. The family of a word gives its rank, the rank and the
 * syllable count give its place, and the sorted list is built on first use and kept for the rest
 * of the run. Matching goes through Dominio::clave on both sides.
 */
#include "parents/Progresion.h"

#include <algorithm>

#include "games/kit/BancoPalabras.h"
#include "games/kit/Silabeador.h"
#include "parents/Dominio.h"

namespace silabeo {

namespace {

// The named sets whose words a child is asked about; the presentation's pictures are not.
constexpr const char* kConjuntos[] = {"cuenta", "locas", "pasoapaso"};

}  // namespace

std::string Progresion::familia(const PalabraBanco& p) { return p.familias.empty() ? "" : p.familias.back(); }

// The first family gets 1, because 0 is kept for words without one. An unknown family makes find
// return the end, so it ranks after the last known one.
std::size_t Progresion::rango(const std::string& familia) {
  if (familia.empty()) return 0;
  const std::vector<std::string>& orden = Silabeador::ordenFamilias();
  return static_cast<std::size_t>(std::find(orden.begin(), orden.end(), familia) - orden.begin()) + 1;
}

const std::vector<EligePalabras::Candidata>& Progresion::palabras() {
  static const std::vector<EligePalabras::Candidata> lista = [] {
    std::vector<const PalabraBanco*> jugadas;
    for (const PalabraBanco& p : BancoPalabras::delJuego().palabras())
      if (std::any_of(std::begin(kConjuntos), std::end(kConjuntos), [&](const char* c) { return p.en(c) != nullptr; }))
        jugadas.push_back(&p);
    // Stable, so words equal in family and syllable count stay in the bank's order.
    std::stable_sort(jugadas.begin(), jugadas.end(), [](const PalabraBanco* a, const PalabraBanco* b) {
      std::size_t ra = rango(familia(*a)), rb = rango(familia(*b));
      if (ra != rb) return ra < rb;
      return a->silabas.size() < b->silabas.size();
    });
    std::vector<EligePalabras::Candidata> out;
    for (const PalabraBanco* p : jugadas) out.push_back({p->escrita, p->silabas});
    return out;
  }();
  return lista;
}

Progresion::DeJuego Progresion::de(const std::vector<std::string>& lista) {
  DeJuego out;
  std::vector<std::string> claves;
  for (const std::string& p : lista) claves.push_back(Dominio::clave(p));
  for (const EligePalabras::Candidata& c : palabras()) {
    std::string clave = Dominio::clave(c.palabra);
    // The search goes on after a match: a word listed at places 2 and 5 gives two candidates, and
    // candidatas[k] still pairs with enLista[k].
    for (std::size_t i = 0; i < claves.size(); ++i) {
      if (claves[i] != clave) continue;
      out.candidatas.push_back(c);
      out.enLista.push_back(i);
    }
  }
  return out;
}

}  // namespace silabeo
