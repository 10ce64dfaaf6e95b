// Follows one game as it is played (the word of each turn, and whether it needed another
// try) so that the results board can hand the finished game to the history.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "parents/Partida.h"

namespace silabeo {

class AnotaPartida {
 public:
  // A new game starts.
  void empieza();
  // The word the turn now asks about.
  void palabra(const std::string& palabra);
  // What the board has just counted: a word done, or failed attempts at the current one.
  void cuenta(int palabras, int intentos);
  // The finished game, once: nullopt when it was already handed over or nothing was played.
  std::optional<Partida> termina(App& app, const std::array<Partida::Fila, 4>& filas);

 private:
  std::vector<Partida::Palabra> hechas_;
  std::string actual_;
  bool fallo_ = false;  // the current word has had a wrong attempt
  bool terminada_ = false;
};

}  // namespace silabeo
