// The draw "según lo que sabe" for a game: the child playing's choice, and the next word of a
// game's own list chosen by what the child knows (EligePalabras over the progression).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/app.h"
#include "games/kit/Catalogo.h"

namespace silabeo {

class SegunLoQueSabe {
 public:
  static constexpr const char* kEleccion = "sabe";  // a child's word choice; anything else: at random

  // Whether the child playing draws by what they know.
  static bool activo(App& app);
  // The index into `lista` of the word for turn `turno` (0, 1, ...) of a game, given the
  // indexes drawn so far in it; -1 when the child draws at random or nothing fits.
  static int indice(App& app, const std::vector<Palabra>& lista, int turno, const std::vector<std::size_t>& hechas);
};

}  // namespace silabeo
