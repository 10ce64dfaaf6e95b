/*
 * Works out a child's progress in two passes: current levels and due words come from the stored
 * rows, and the weekly counts from replaying the answers into a second, empty Dominio.
 */
#include "parents/Avance.h"

#include <algorithm>

#include "parents/Progresion.h"
#include "parents/SilabasDePalabra.h"

namespace silabeo {

Avance Avance::de(const std::vector<MasteryRecord>& filas, const std::vector<AnswerRecord>& respuestas,
                  std::int64_t hoy, int utcOffsetSeconds) {
  Avance a;
  Dominio dominio(filas);
  EligePalabras orden(Progresion::palabras());
  for (const std::string& s : orden.progresion()) a.silabas.push_back({s, dominio.nivel(Dominio::kSilaba, s)});

  std::vector<const MasteryRecord*> debidas;
  for (const MasteryRecord& f : filas)
    if (f.kind == Dominio::kPalabra && dominio.toca(Dominio::kPalabra, f.item, hoy)) debidas.push_back(&f);
  // Stable, so words due on the same day keep the order of the rows.
  std::stable_sort(debidas.begin(), debidas.end(),
                   [](const MasteryRecord* x, const MasteryRecord* y) { return x->reviewDay < y->reviewDay; });
  for (const MasteryRecord* f : debidas) a.repasar.push_back(f->item);

  // The weeks end on today; an answer's day is the device's local day.
  Dominio repaso;
  std::size_t siguiente = 0;
  // Rounds down before 1970 as well: second -1 gives (-1 - 86399) / 86400 = -1, where plain
  // division would give day 0.
  auto diaDe = [&](const AnswerRecord& r) {
    std::int64_t s = r.unixSeconds + utcOffsetSeconds;
    return (s >= 0 ? s : s - 86399) / 86400;
  };
  // The ends run from hoy - 49 to hoy. The first step also takes in everything older, so its count
  // starts from the whole past.
  for (int semana = kSemanas - 1; semana >= 0; --semana) {
    std::int64_t fin = hoy - 7 * semana;
    // siguiente carries over between weeks, so each answer is replayed once. This relies on
    // answers sorted oldest first; one dated after today stops the loop and is not counted.
    for (; siguiente < respuestas.size() && diaDe(respuestas[siguiente]) <= fin; ++siguiente) {
      const AnswerRecord& r = respuestas[siguiente];
      std::int64_t dia = diaDe(r);
      if (r.kind == Dominio::kPalabra)
        repaso.palabra(r.asked, SilabasDePalabra::de(r.asked), r.firstTry, dia);
      else if (r.kind == Dominio::kSilaba)
        repaso.silaba(r.asked, r.firstTry, dia);
    }
    int n = 0;
    for (const std::string& s : orden.progresion()) n += repaso.sabida(Dominio::kSilaba, s) ? 1 : 0;
    a.sabidasPorSemana.push_back(n);
  }
  return a;
}

}  // namespace silabeo
