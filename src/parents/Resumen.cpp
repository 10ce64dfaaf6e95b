/*
 * Reduces the history to the figures of one game in a single pass. A game that matches adds to the
 * whole-history tallies (games, days played, words to repeat) and, when it falls in the last kDias
 * days, also to the daily chart and the seconds per word. Sums gather in local arrays and maps,
 * and become averages and ordered lists after the loop.
 */
#include "parents/Resumen.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/calendar.h"

namespace silabeo {

Resumen Resumen::de(const std::vector<Partida>& historia, const std::string& juego, std::int64_t hoy,
                    std::size_t cuantasPalabras) {
  Resumen r;
  // Today is one of the kDias days: with hoy 100 the window is 87 to 100, fourteen entries, and
  // day 90 lands at index 3.
  std::int64_t desde = hoy - (kDias - 1);
  for (std::int64_t d = desde; d <= hoy; ++d) r.dias.push_back({d, 0, 0});

  std::array<std::int64_t, 4> palabras{};
  std::array<double, 4> segundos{};
  std::map<std::string, int> repetir;
  std::map<std::int64_t, int> jugados;
  for (const Partida& p : historia) {
    if (p.juego != juego) continue;
    auto fecha = calendar::parse(p.fecha);
    // A game whose date cannot be parsed is left out of every figure, the count of games too.
    if (!fecha) continue;
    std::int64_t dia = calendar::dayNumber(*fecha);
    ++r.partidas;
    ++jugados[dia];
    // A word that needed another try counts once per game, however many tries it took.
    std::set<std::string> enEsta;
    for (const auto& w : p.palabras)
      if (!w.aLaPrimera) enEsta.insert(w.palabra);
    for (const std::string& w : enEsta) ++repetir[w];
    // The tallies above already hold this game; this test also keeps the index into r.dias within
    // bounds.
    if (dia < desde || dia > hoy) continue;
    Dia& d = r.dias[static_cast<std::size_t>(dia - desde)];
    for (std::size_t k = 0; k < 4; ++k) {
      d.palabras += p.filas[k].palabras;
      d.intentos += p.filas[k].intentos;
      palabras[k] += p.filas[k].palabras;
      segundos[k] += static_cast<double>(p.filas[k].segundos);
    }
  }
  // An average weighted by words, not by games: 3 words in 12 s and 1 word in 8 s give 5 s.
  for (std::size_t k = 0; k < 4; ++k)
    r.segundosPorPalabra[k] = palabras[k] > 0 ? static_cast<float>(segundos[k] / static_cast<double>(palabras[k])) : -1.0f;

  for (const auto& [w, n] : repetir) r.repetir.push_back({w, n});
  // Most often first; equal counts in alphabetical order, so the list never shuffles.
  std::stable_sort(r.repetir.begin(), r.repetir.end(),
                   [](const Repetir& a, const Repetir& b) { return a.veces > b.veces; });
  // Cut after sorting, so the words dropped are those needed least often.
  if (r.repetir.size() > cuantasPalabras) r.repetir.resize(cuantasPalabras);
  for (auto it = jugados.rbegin(); it != jugados.rend(); ++it) r.jugados.push_back({it->first, it->second});
  return r;
}

}  // namespace silabeo
