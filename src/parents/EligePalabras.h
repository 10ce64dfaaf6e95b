// Chooses the next words for a child "según lo que sabe": mostly words at the child's frontier
// (the first syllables not yet known, in the order of the word list; of the words that hold
// one, those with the fewest other unknown syllables), some known words so that
// about four answers in five are right, and the words due for review. Pure logic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "parents/Dominio.h"

namespace silabeo {

class EligePalabras {
 public:
  struct Candidata {
    std::string palabra;               // as the records key it
    std::vector<std::string> silabas;  // as the word list splits it
  };
  // How a draw of five is made up: three at the frontier, one known, one due for review
  // (a known one when none is due). With the frontier answered right about half the time at
  // first and known words nearly always, that is about four right in five once the frontier
  // words start to come right.
  static constexpr int kFrontera = 4;   // syllables the child is learning at once, at least
  // ... and as many more as it takes for this many words to hold one: a game of ten turns on
  // two or three words would drill what the child has learnt long before the estimate knows.
  static constexpr int kPalabrasFrontera = 5;
  static constexpr int kDeCinco = 3;    // frontier words in every five
  static constexpr int kSabidasDeCinco = 1;

  // `palabras` in progression order: the frontier is found by walking their syllables.
  explicit EligePalabras(std::vector<Candidata> palabras);

  // The first kFrontera syllables, in progression order, that `dominio` does not know (more
  // while fewer than kPalabrasFrontera words hold one).
  std::vector<std::string> frontera(const Dominio& dominio) const;
  // Whether a word holds a syllable of the frontier.
  bool enFrontera(const Candidata& c, const std::vector<std::string>& frontera) const;

  // The index (into the words given) of the draw number `turno` (0, 1, ...) of a game.
  // `evita` are indexes already drawn in this game, oldest first: a known or review word is
  // left out while others remain, a frontier word only right after itself.
  std::size_t elige(const Dominio& dominio, std::int64_t dia, int turno, const std::vector<std::size_t>& evita,
                    Random& azar) const;

  const std::vector<Candidata>& palabras() const { return palabras_; }
  const std::vector<std::string>& progresion() const { return progresion_; }

 private:
  std::vector<Candidata> palabras_;
  std::vector<std::string> progresion_;  // every syllable once, in order of first use
};

}  // namespace silabeo
