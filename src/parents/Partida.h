// One finished game as the progress history keeps it: when, which game, the four rows of
// its results board and, word by word, whether the child got it right at the first try.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace silabeo {

class Partida {
 public:
  struct Fila {
    int palabras = 0;
    int intentos = 0;
    float segundos = 0;
    friend bool operator==(const Fila&, const Fila&) = default;
  };
  struct Palabra {
    std::string palabra;  // in capitals, as the child reads it
    bool aLaPrimera = false;
    friend bool operator==(const Palabra&, const Palabra&) = default;
  };

  std::string fecha;  // local "YYYY-MM-DD HH:MM:SS"
  std::string juego;  // "cuenta", "intruso", "locas", "pasoapaso"
  std::array<Fila, 4> filas;  // words of 1, 2, 3 and 4 syllables
  std::vector<Palabra> palabras;

  // One line of text, without its line break.
  std::string linea() const;
  // The line back, or nullopt with the reason in `porque` when any field is broken.
  static std::optional<Partida> lee(std::string_view linea, std::string& porque);

  // The game a scene plays: "juego1" is "cuenta", and so on; other scenes keep their name.
  static std::string juegoDeEscena(const std::string& escena);
  // A word the history can hold: what a board word becomes, or empty when it cannot be kept.
  static std::string limpiaPalabra(std::string_view palabra);

  friend bool operator==(const Partida&, const Partida&) = default;
};

}  // namespace silabeo
