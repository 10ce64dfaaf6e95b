// The progress history kept on the device: every finished game, oldest first, bounded to
// the last kMaximo games. A broken entry is skipped with a log line and kept aside.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/app.h"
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
  static bool borra(App& app);

  // One row per game, for a spreadsheet.
  static std::string csv(const std::vector<Partida>& partidas);

 private:
  struct Lectura {
    std::vector<Partida> partidas;
    std::vector<std::string> sinApartar;  // broken lines that could not be kept aside: they stay
  };
  static Lectura leeTodo(App& app);
  static bool escribe(App& app, const Lectura& l);
};

}  // namespace silabeo
