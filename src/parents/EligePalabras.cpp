#include "parents/EligePalabras.h"

#include <algorithm>
#include <limits>
#include <set>

namespace silabeo {

namespace {

// The place of each kind of draw in every five: the frontier, then the review.
enum class Tipo { Frontera, Repaso };
constexpr Tipo kOrden[5] = {Tipo::Frontera, Tipo::Frontera, Tipo::Frontera, Tipo::Frontera, Tipo::Repaso};
static_assert(EligePalabras::kDeCinco == 4);

bool contiene(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

}  // namespace

EligePalabras::EligePalabras(std::vector<Candidata> palabras) : palabras_(std::move(palabras)) {
  std::set<std::string> vistas;
  for (Candidata& c : palabras_) {
    c.palabra = Dominio::clave(c.palabra);
    for (std::string& s : c.silabas) {
      s = Dominio::clave(s);
      if (vistas.insert(s).second) progresion_.push_back(s);
    }
  }
}

std::vector<std::string> EligePalabras::frontera(const Dominio& dominio) const {
  std::vector<std::string> out;
  std::set<std::size_t> palabras;  // the words that hold one of them
  for (const std::string& s : progresion_) {
    if (dominio.sabida(Dominio::kSilaba, s)) continue;
    out.push_back(s);
    for (std::size_t i = 0; i < palabras_.size(); ++i)
      if (contiene(palabras_[i].silabas, s)) palabras.insert(i);
    if (out.size() >= static_cast<std::size_t>(kFrontera) && palabras.size() >= static_cast<std::size_t>(kPalabrasFrontera))
      break;
  }
  return out;
}

bool EligePalabras::enFrontera(const Candidata& c, const std::vector<std::string>& frontera) const {
  return std::any_of(c.silabas.begin(), c.silabas.end(), [&](const std::string& s) { return contiene(frontera, s); });
}

std::size_t EligePalabras::elige(const Dominio& dominio, std::int64_t dia, int turno,
                                 const std::vector<std::size_t>& evita, Random& azar, EnJuego juego) const {
  if (palabras_.empty()) return 0;
  const std::vector<std::string> borde = frontera(dominio);
  auto sabida = [&](const Candidata& c) {
    return std::all_of(c.silabas.begin(), c.silabas.end(),
                       [&](const std::string& s) { return dominio.sabida(Dominio::kSilaba, s); });
  };
  auto toca = [&](const Candidata& c) {
    if (dominio.toca(Dominio::kPalabra, c.palabra, dia)) return true;
    return std::any_of(c.silabas.begin(), c.silabas.end(), [&](const std::string& s) {
      return dominio.toca(Dominio::kSilaba, s, dia) && dominio.sabida(Dominio::kSilaba, s);
    });
  };
  // Of the frontier words, those with the fewest unknown syllables: the nearest step.
  auto desconocidas = [&](const Candidata& c) {
    return static_cast<std::size_t>(std::count_if(c.silabas.begin(), c.silabas.end(), [&](const std::string& s) {
      return !dominio.sabida(Dominio::kSilaba, s);
    }));
  };
  // A word not all known whose every syllable came right the last time it was asked: drawn
  // again it most likely comes right, and it may make them known.
  auto afianzable = [&](const Candidata& c) {
    return !sabida(c) && std::all_of(c.silabas.begin(), c.silabas.end(), [&](const std::string& s) {
      const MasteryRecord* f = dominio.fila(Dominio::kSilaba, s);
      return dominio.sabida(Dominio::kSilaba, s) || (f != nullptr && f->box >= 1);
    });
  };
  std::vector<std::size_t> frontera, todaLaFrontera, sabidas, repaso, afianza;
  std::size_t menos = std::numeric_limits<std::size_t>::max();
  for (std::size_t i = 0; i < palabras_.size(); ++i) {
    const Candidata& c = palabras_[i];
    if (sabida(c)) sabidas.push_back(i);
    if (sabida(c) && toca(c)) repaso.push_back(i);
    if (afianzable(c)) afianza.push_back(i);
    if (!enFrontera(c, borde)) continue;
    todaLaFrontera.push_back(i);
    std::size_t n = desconocidas(c);
    if (n < menos) {
      menos = n;
      frontera.clear();
    }
    if (n == menos) frontera.push_back(i);
  }
  Tipo tipo = kOrden[static_cast<std::size_t>(std::max(turno, 0)) % 5];
  std::vector<const std::vector<std::size_t>*> orden;
  if (tipo == Tipo::Repaso && juego.flojo()) orden = {&repaso, &afianza, &sabidas, &frontera, &todaLaFrontera};
  else if (tipo == Tipo::Repaso) orden = {&repaso, &frontera, &todaLaFrontera, &sabidas};
  else orden = {&frontera, &todaLaFrontera, &sabidas};
  auto dibujada = [&](std::size_t i) { return std::find(evita.begin(), evita.end(), i) != evita.end(); };
  for (const auto* grupo : orden) {
    // A frontier word not drawn yet in this game first: the child meets as many of the
    // syllables being learnt as there are words for them. Only when every one has come may a
    // frontier word come back (never twice in a row); the others come once a game.
    bool repite = grupo == &frontera || grupo == &todaLaFrontera;
    std::vector<std::size_t> libres, otraVez;
    for (std::size_t i : *grupo) {
      if (!dibujada(i)) libres.push_back(i);
      else if (repite && evita.back() != i) otraVez.push_back(i);
    }
    if (libres.empty() && grupo == &frontera) {
      // Every nearest word has come: the frontier's other words before any repeat.
      bool otraQueda = std::any_of(todaLaFrontera.begin(), todaLaFrontera.end(), [&](std::size_t i) { return !dibujada(i); });
      if (otraQueda) continue;
    }
    if (libres.empty()) libres = otraVez;
    if (libres.empty()) continue;
    return libres[static_cast<std::size_t>(azar.range(0, static_cast<int>(libres.size())))];
  }
  // Every word is drawn already or none fits: any word not drawn yet, else any at all.
  std::vector<std::size_t> libres;
  for (std::size_t i = 0; i < palabras_.size(); ++i)
    if (std::find(evita.begin(), evita.end(), i) == evita.end()) libres.push_back(i);
  if (libres.empty())
    return static_cast<std::size_t>(azar.range(0, static_cast<int>(palabras_.size())));
  return libres[static_cast<std::size_t>(azar.range(0, static_cast<int>(libres.size())))];
}

}  // namespace silabeo
