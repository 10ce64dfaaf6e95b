// The progress history kept on the device: every finished game, oldest first, bounded to
// the last kMaximo games. A broken entry is skipped with a log line and kept aside. Where the
// host keeps children's records, the history is the playing child's there (with every answer
// and the memory estimate), and the old text document is read into the first child once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "parents/Dominio.h"
#include "parents/Partida.h"

namespace silabeo {

class Historial {
 public:
  static constexpr std::size_t kMaximo = 2000;
  static constexpr const char* kDocumento = "historial";
  static constexpr const char* kAparte = "historial_aparte";  // broken lines, never thrown away

  // Every game that reads back. Broken lines are logged, added to the aside document and,
  // once they are safe there, left out of the history.
  static std::vector<Partida> lee(App& app);
  // Adds a game at the end, dropping the oldest beyond the bound. False when it failed.
  static bool anota(App& app, const Partida& partida);
  // The same, with every answer of the game for the child's records.
  static bool anota(App& app, const Partida& partida, const std::vector<AnswerRecord>& respuestas);
  static bool borra(App& app);

  // One row per game, for a spreadsheet.
  static std::string csv(const std::vector<Partida>& partidas);

  // Games an earlier version read in from the old document without teaching the estimate
  // what they hold are folded into it, once (nothing to do once they are).
  static void pliega(App& app);

  // The child playing now (Ninos::actual). nullopt: the host keeps no records.
  static std::optional<ChildId> nino(App& app);
  // What a game's answers teach the estimate, on the day they were given: the one rule the
  // records and the choice of the next word (as each answer comes) both follow.
  static void aprende(Dominio& dominio, const std::vector<AnswerRecord>& respuestas, std::int64_t dia);

 private:
  struct Lectura {
    std::vector<Partida> partidas;
    std::vector<std::string> sinApartar;  // broken lines that could not be kept aside: they stay
  };
  static Lectura leeTodo(App& app);
  static bool escribe(App& app, const Lectura& l);
  // Adds the game to the history as this run last wrote it, by appending its line: whether
  // the write held. nullopt, with nothing tried, when the document changed since or the line
  // would not read back as itself; then the whole history is read and written.
  static std::optional<bool> anade(App& app, const Partida& partida);
  // The text document read into the first child, once, with what its games teach the
  // estimate; the document stays as it was.
  static void importa(App& app, ChildRecords& registro);
  // The answers a game read in from the old document stands for: its words, as first tried.
  static std::vector<AnswerRecord> respuestasDe(const Partida& p);
  static void pliega(App& app, ChildRecords& registro);
};

}  // namespace silabeo
