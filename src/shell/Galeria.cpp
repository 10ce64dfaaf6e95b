/*
 * Keeps one page active by index, and plays a word followed by its syllables as a timed sequence.
 * A turn changes the index first and then sets every page from it.
 */
#include "shell/Galeria.h"

#include <algorithm>

namespace silabeo {

namespace {
// A short breath between the word and its syllables.
constexpr float kPausa = 0.3f;
}  // namespace

void Galeria::pasa(int cuantas) {
  int n = static_cast<int>(paginas.size());
  if (n == 0) return;
  // Clamping makes a turn past an end do nothing: with 8 pages, -1 from page 0 gives 0 again.
  int nueva = std::clamp(actual + cuantas, 0, n - 1);
  if (nueva == actual) return;
  actual = nueva;
  muestra();
}

void Galeria::muestra() {
  for (std::size_t i = 0; i < paginas.size(); ++i)
    if (paginas[i]) paginas[i]->setActive(static_cast<int>(i) == actual);
  if (numero && numero->label())
    numero->label()->text = std::to_string(actual + 1) + " / " + std::to_string(paginas.size());
}

void Galeria::di(const AudioClip& palabra, const AudioClip& silabas) {
  // Drops syllables still waiting from an earlier tap, which would otherwise sound over the new
  // word.
  stopAllSequences();
  app().audio().stopAll();
  if (!palabra.valid()) return;
  app().audio().playClipAtPoint(palabra);
  if (!silabas.valid()) return;
  // The wait starts along with the word, so its length counts: 0.8 s gives 1.1 s.
  float espera = palabra.length + kPausa;
  startSequence("silabas", {[espera] { return seconds(espera); },
                            [this, silabas] {
                              app().audio().playClipAtPoint(silabas);
                              return done();
                            }});
}

}  // namespace silabeo
