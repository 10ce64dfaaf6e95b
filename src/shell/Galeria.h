// The gallery's pages and voice: one page of word cells on show at a time, turned by a
// swipe; a tapped word is said, then said again syllable by syllable.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo {

class Galeria : public ComponentOf<Galeria> {
 public:
  std::vector<Ref<GameObject>> paginas;
  Ref<GameObject> numero;  // "2 / 8"
  int actual = 0;

  // Shows the page that many pages on (a negative count goes back); the ends stay put.
  void pasa(int cuantas);
  // The word, then its syllables once the word has been heard; a newer tap wins.
  void di(const AudioClip& palabra, const AudioClip& silabas);

 private:
  void muestra();
};

}  // namespace silabeo
