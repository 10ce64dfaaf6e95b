// The parts of a turn beyond its word, chosen "según lo que sabe": game 2's four others, game
// 3's gap and distractor cards, game 4's syllable of the cycle and its word. Pure logic.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "parents/Dominio.h"
#include "parents/EligePalabras.h"

namespace silabeo {

class EligeTurno {
 public:
  // `n` different indexes into `grupo`: known words first (the odd one out stands among
  // pictures the child reads), then the others, each kind in a random order.
  static std::vector<std::size_t> otras(const Dominio& dominio, const std::vector<EligePalabras::Candidata>& grupo,
                                        std::size_t n, Random& azar);
  // Whether the gap is the last syllable: the one of the first and last that the child does
  // not know yet, or either at random when both or neither are known.
  static bool huecoAlFinal(const Dominio& dominio, const std::vector<std::string>& silabas, Random& azar);
  // The cards a distractor is drawn from first: those the child knows or is learning now.
  static std::vector<std::string> distractores(const Dominio& dominio, const std::vector<std::string>& cartas,
                                               const std::vector<std::string>& frontera);
  // Of the syllables still to come in a cycle, the place of the first the child does not know
  // (in the order given), else of any at random.
  static std::size_t silaba(const Dominio& dominio, const std::vector<std::string>& quedan, Random& azar);
  // Of the words holding the turn's syllable, the place of one with the fewest syllables the
  // child does not know (the nearest step), not `ultima` again while another fits.
  static std::size_t palabra(const Dominio& dominio, const std::vector<EligePalabras::Candidata>& palabras,
                             std::optional<std::string> ultima, Random& azar);

  static bool sabida(const Dominio& dominio, const EligePalabras::Candidata& c);
};

}  // namespace silabeo
