// Game 4's words as its scene stores them (name, picture and clip stem, syllables), taken
// from the word bank: the presentation's pictures and the exercise's words.
#pragma once

#include <string>
#include <vector>

namespace silabeo {

struct PalabraFamilia {
  std::string nombre;                // upper case, no accents: the template's and the word object's name
  std::string stem;                  // picture and spoken word
  std::vector<std::string> silabas;  // upper case, accents as written
};

class PalabrasFamilia {
 public:
  // The exercise's words (the bank's set "pasoapaso"), in the order the scene makes them.
  static const std::vector<PalabraFamilia>& todas();
  // The presentation's pictures (set "muestra"), family by family in vowel order; each is
  // also a picture template, found by the syllable its name starts with.
  static const std::vector<PalabraFamilia>& muestra();
};

}  // namespace silabeo
