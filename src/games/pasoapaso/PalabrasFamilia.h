// Game 4's words as its scene stores them (name, picture and clip stem, syllables), taken
// from the word bank: the presentation's pictures and the exercise's words.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace silabeo {

struct PalabraFamilia {
  std::string nombre;                // upper case, no accents: the template's and the word object's name
  std::string escrita;               // as the bank writes it: what the child's records keep
  std::string stem;                  // picture and spoken word
  std::vector<std::string> silabas;  // upper case, accents as written
  std::vector<std::string> inicios;  // each syllable's opening sound: "rr" strong r, "r" the tap

  // Whether syllable i sounds as the card of that family says it: the R family's cards are
  // spoken with the strong r, so the tap of LO-RO is no RO for them.
  bool suenaComo(std::size_t i, char consonante) const;
};

class PalabrasFamilia {
 public:
  // The exercise's words (the bank's set "pasoapaso"), in the order the scene makes them.
  static const std::vector<PalabraFamilia>& todas();
  // The presentation's pictures (set "muestra"), family by family in vowel order; each is
  // also a picture template, found by the syllable its name starts with.
  static const std::vector<PalabraFamilia>& muestra();
  // The exercise's word of that name, or nullptr.
  static const PalabraFamilia* busca(const std::string& nombre);
};

}  // namespace silabeo
