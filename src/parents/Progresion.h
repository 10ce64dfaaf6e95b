// The words the games play (the word bank's sets of the four games) in the order a child learns
// them: family by family in the bank's teaching order, a word with the last family it needs
// (words of vowels alone first), shorter words first within a family. The order of the
// syllable map and of the choice "según lo que sabe".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "parents/EligePalabras.h"

namespace silabeo {

struct PalabraBanco;

class Progresion {
 public:
  static const std::vector<EligePalabras::Candidata>& palabras();

  // Of a game's own list (its words as written), those in the progression, in its order, each
  // with its place in that list.
  struct DeJuego {
    std::vector<EligePalabras::Candidata> candidatas;
    std::vector<std::size_t> enLista;
  };
  static DeJuego de(const std::vector<std::string>& lista);

  // The family a word is learnt with: the last of its families; empty for vowels alone.
  static std::string familia(const PalabraBanco& p);
  // Where a family stands in the teaching order (vowels alone first); past the end when unknown.
  static std::size_t rango(const std::string& familia);
};

}  // namespace silabeo
