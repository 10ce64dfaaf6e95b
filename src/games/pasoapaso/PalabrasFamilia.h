// Game 4's words, one record each (name, picture and clip stem, syllables): the presentation's
// pictures, one per syllable of each family, and the words the exercise alone uses.
#pragma once

#include <cstddef>
#include <vector>

namespace silabeo {

struct PalabraFamilia {
  const char* nombre;  // upper case, no accents: the template's and the word object's name
  const char* stem;    // picture and spoken word
  std::vector<const char*> silabas;  // accents as written
};

class PalabrasFamilia {
 public:
  // The first kConPresentacion, family by family in vowel order, are also picture templates.
  static const std::vector<PalabraFamilia>& todas();
  static constexpr std::size_t kConPresentacion = 30;
};

}  // namespace silabeo
