// The words the games play, in the order a child learns them (shorter words first), each
// with its syllables: the order of the syllable map and of the choice "según lo que sabe".
#pragma once

#include <vector>

#include "parents/EligePalabras.h"

namespace silabeo {

class Progresion {
 public:
  static const std::vector<EligePalabras::Candidata>& palabras();
};

}  // namespace silabeo
