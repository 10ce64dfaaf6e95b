// The words of games 1 to 3 as the games store them (syllables, count, written form, picture
// and clip stem), taken from the word bank's sets in the order the games' draws count on.
#pragma once

#include <string>
#include <vector>

namespace silabeo {

struct Palabra {
  std::string guardada;  // one space between syllables; a one-syllable word ends in one
  int silabas;
  std::string escrita;   // as the child reads it, accents included, first letter in capitals
  std::string stem;      // picture, spoken word and "<stem>_silabas"
};

class Catalogo {
 public:
  // Game 1's words (the bank's set "cuenta"); game 2 groups the same words by syllable count.
  static const std::vector<Palabra>& cuenta();
  // Game 3's words (set "locas"): those of more than one syllable, in the order of its draws.
  static const std::vector<const Palabra*>& locas();
  // Game 3's distractors (set "cortas", each place naming its card): first and last
  // syllables of its words, plus "Za"; "Fin" and "On" carry no accent, so they may stand
  // beside FÍN and ÓN.
  static const std::vector<std::string>& silabasCortas();

  // The stored syllables one by one ("Pez " gives just "Pez").
  static std::vector<std::string> partes(const Palabra& p);
  // Game 1's template name: the written word without accents, so that it shares its first
  // three letters with its syllable clip.
  static std::string plantillaCuenta(const Palabra& p);
};

}  // namespace silabeo
