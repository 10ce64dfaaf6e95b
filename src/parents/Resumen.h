// What the parents' screen shows of one game, worked out from the history: right words and
// attempts per day over the last days, average seconds per word by syllable count, the
// words that most often needed another try, and the days played.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "parents/Partida.h"

namespace silabeo {

class Resumen {
 public:
  static constexpr int kDias = 14;  // two weeks fit the chart with every figure readable

  struct Dia {
    std::int64_t dia = 0;  // day number (days since 1970-01-01)
    std::int64_t palabras = 0;  // right words (summed in 64 bits: a history may hold any counts)
    std::int64_t intentos = 0;  // wrong attempts
  };
  struct Repetir {
    std::string palabra;
    int veces = 0;  // games in which it needed another try
  };
  struct Jugado {
    std::int64_t dia = 0;
    int partidas = 0;
  };

  std::vector<Dia> dias;                 // kDias entries, oldest first, ending today
  std::array<float, 4> segundosPorPalabra{};  // by syllable count; negative: no word of that count
  std::vector<Repetir> repetir;          // most needed first
  std::vector<Jugado> jugados;           // most recent first
  int partidas = 0;                      // games of this game in the whole history

  static Resumen de(const std::vector<Partida>& historia, const std::string& juego, std::int64_t hoy,
                    std::size_t cuantasPalabras = 5);
};

}  // namespace silabeo
