// Follows one game as it is played (the word of each turn, and whether it needed another
// try) so that the results board can hand the finished game to the history.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/child_records.h"
#include "parents/Partida.h"

namespace silabeo {

class AnotaPartida {
 public:
  // A new game starts.
  void empieza();
  // The word the turn now asks about.
  void palabra(const std::string& palabra);
  // The syllable of that word the turn asks for (a gap to fill): the answer is the syllable's.
  void silaba(const std::string& silaba);
  // What the board has just counted: a word done (in `segundos`), or failed attempts at the
  // current one.
  void cuenta(int palabras, int intentos, float segundos = 0);
  // The finished game, once: nullopt when it was already handed over or nothing was played.
  std::optional<Partida> termina(App& app, const std::array<Partida::Fila, 4>& filas);
  // Every word of the finished game as the child's records keep it, dated with the game.
  const std::vector<AnswerRecord>& respuestas() const { return respuestas_; }

 private:
  std::vector<Partida::Palabra> hechas_;
  std::vector<AnswerRecord> respuestas_;
  std::string actual_;
  std::string silaba_;  // empty: the turn asks about the whole word
  bool fallo_ = false;  // the current word has had a wrong attempt
  bool terminada_ = false;
};

}  // namespace silabeo
