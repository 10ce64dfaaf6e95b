/*
 * Draws the next word of a game from what the child knows, for children whose word choice is
 * kEleccion. A state is made from the stored mastery plus the answers of the game in progress; the
 * game's list is then narrowed to the words in the progression, EligePalabras picks one, and its
 * place is translated back to the game's own list. A result of -1 tells the caller that no word
 * was chosen this way.
 */
#include "parents/SegunLoQueSabe.h"

#include "engine/calendar.h"
#include "parents/EligePalabras.h"
#include "parents/Historial.h"
#include "shell/Ninos.h"
#include "parents/Partida.h"
#include "parents/Progresion.h"

namespace silabeo {

bool SegunLoQueSabe::activo(App& app) {
  auto nino = Ninos::actual(app);
  return nino && nino->wordChoice == kEleccion;
}

void SegunLoQueSabe::Estado::anota(const AnswerRecord& r) {
  Historial::aprende(dominio, {r}, hoy);
  ++juego.respuestas;
  juego.aLaPrimera += r.firstTry ? 1 : 0;
}

// Gives nullopt without records, without a current child or with another word choice. The answers
// are replayed in order through anota, so mastery and the game's counts move together.
std::optional<SegunLoQueSabe::Estado> SegunLoQueSabe::estado(App& app, const std::vector<AnswerRecord>& delJuego) {
  ChildRecords* registro = app.documents().childRecords();
  auto nino = Ninos::actual(app);
  if (registro == nullptr || !nino || nino->wordChoice != kEleccion) return std::nullopt;
  Estado e{Dominio(registro->mastery(nino->id)), calendar::dayNumber(calendar::local(app.wallTime())), {}};
  for (const AnswerRecord& r : delJuego) e.anota(r);
  return e;
}

int SegunLoQueSabe::indice(App& app, const Estado& estado, const std::vector<std::string>& lista, int turno,
                           const std::vector<std::size_t>& hechas) {
  return elige(estado, lista, turno, hechas, app.random());
}

int SegunLoQueSabe::elige(const Estado& estado, const std::vector<std::string>& lista, int turno,
                          const std::vector<std::size_t>& hechas, Random& azar) {
  Progresion::DeJuego juego = Progresion::de(lista);
  if (juego.candidatas.empty()) return -1;
  // `hechas` holds places in `lista`, but the chooser counts in candidates. With enLista {4, 0,
  // 2}, a drawn index 0 becomes candidate 1; a drawn word outside the progression adds nothing.
  std::vector<std::size_t> evita;
  for (std::size_t h : hechas)
    for (std::size_t k = 0; k < juego.enLista.size(); ++k)
      if (juego.enLista[k] == h) evita.push_back(k);
  std::size_t k = EligePalabras(juego.candidatas).elige(estado.dominio, estado.hoy, turno, evita, azar, estado.juego);
  // A k past the last candidate means nothing was chosen.
  return k < juego.enLista.size() ? static_cast<int>(juego.enLista[k]) : -1;
}

int SegunLoQueSabe::indice(App& app, const std::vector<Palabra>& lista, int turno, const std::vector<std::size_t>& hechas,
                           const std::vector<AnswerRecord>& delJuego) {
  auto e = estado(app, delJuego);
  if (!e) return -1;
  std::vector<std::string> nombres;
  // One name goes in per word, even if cleaning leaves it empty, so an index into `nombres` is
  // also an index into `lista`.
  for (const Palabra& p : lista) nombres.push_back(Partida::limpiaPalabra(p.escrita));
  return indice(app, *e, nombres, turno, hechas);
}

}  // namespace silabeo
