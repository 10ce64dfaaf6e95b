// Chooses the next words for a child "según lo que sabe": mostly words at the child's frontier
// (the first syllables not yet known, in the order of the word list; of the words that hold
// one, those with the fewest other unknown syllables), the words due for review, and known
// words while the child's answers fall short of about four right in five. Pure logic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "parents/Dominio.h"

namespace silabeo {

// The answers of the game being played so far, as the choice weighs them.
struct EnJuegoHastaAhora {
  int respuestas = 0;
  int aLaPrimera = 0;  // of them, right at the first try
  // Below about four right in five (or nothing answered yet).
  bool flojo() const { return respuestas == 0 || 5 * aLaPrimera < 4 * respuestas; }
};

class EligePalabras {
 public:
  struct Candidata {
    std::string palabra;               // as the records key it
    std::vector<std::string> silabas;  // as the word list splits it
  };
  // How a draw of five is made up: four at the frontier, then a word due for review. When
  // none is due and this game's answers so far are below four right in five (the child needs
  // a success), a word not all known whose every syllable came right the last time (it most
  // likely comes right again, and makes them known), else a known word; when the game goes
  // well, the frontier again. A syllable being learnt comes right as soon as it is learnt, so
  // a child soon stands near four in five with few known words; each known word drawn beyond
  // that teaches nothing new.
  static constexpr int kFrontera = 4;   // syllables the child is learning at once, at least
  // ... and as many more as it takes for this many words to hold one: a game of ten turns on
  // two or three words would drill what the child has learnt long before the estimate knows.
  static constexpr int kPalabrasFrontera = 5;
  static constexpr int kDeCinco = 4;    // frontier words in every five

  using EnJuego = EnJuegoHastaAhora;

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
                    Random& azar, EnJuego juego = {}) const;

  const std::vector<Candidata>& palabras() const { return palabras_; }
  const std::vector<std::string>& progresion() const { return progresion_; }

 private:
  std::vector<Candidata> palabras_;
  std::vector<std::string> progresion_;  // every syllable once, in order of first use
};

}  // namespace silabeo
