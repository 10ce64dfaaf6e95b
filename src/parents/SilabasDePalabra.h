// The syllables of a word the games play, as the word list splits it: what the memory estimate
// credits or blames when the word is answered.
#pragma once

#include <string>
#include <vector>

namespace silabeo {

class SilabasDePalabra {
 public:
  // `palabra` as the history keeps it (capitals, no spaces). Empty for a word not in the list.
  static std::vector<std::string> de(const std::string& palabra);
};

}  // namespace silabeo
