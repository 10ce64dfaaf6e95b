// The word bank: every word the games show, read from one tab-separated text (written form,
// syllables, picture, clips, families, syllable shapes, the named sets that play it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace silabeo {

// One word's place in a named set: its position (1 upwards) and, for a set of syllable
// cards, the card's text.
struct LugarEnConjunto {
  std::string conjunto;
  int orden = 0;
  std::string texto;
};

struct PalabraBanco {
  std::string escrita;               // lower case, accents as written: "ratón"
  std::vector<std::string> silabas;  // lower case, accents as written: "ra", "tón"
  std::string dibujo;                // picture stem
  std::string voz;                   // clip that says the word
  std::string palmas;                // clip that claps it syllable by syllable; empty when none
  std::vector<std::string> familias; // consonant families it needs, in teaching order ("rr": strong r)
  std::vector<std::string> formas;   // syllable shapes it needs: "CV", "CVC", "CCV", "VV" ...
  std::vector<LugarEnConjunto> conjuntos;
  std::string excepcion;             // why its split is not the rule's; empty when it is

  // Its place in the named set, or nullptr.
  const LugarEnConjunto* en(std::string_view conjunto) const;
};

class BancoPalabras {
 public:
  // Reads the bank's text. A malformed line is left out and named in errores(); a bad line
  // never stops the others from being read.
  static BancoPalabras lee(std::string_view texto);
  // The bank built into the program from assets/es/palabras.tsv, read once.
  static const BancoPalabras& delJuego();

  const std::vector<PalabraBanco>& palabras() const { return palabras_; }
  const std::vector<std::string>& errores() const { return errores_; }

  struct Entrada {
    const PalabraBanco* palabra;
    const LugarEnConjunto* lugar;
  };
  // The words of a named set in its order; a word in it twice (a set of cards) comes once
  // for each place.
  std::vector<Entrada> conjunto(std::string_view nombre) const;
  const PalabraBanco* busca(std::string_view escrita) const;

 private:
  std::vector<PalabraBanco> palabras_;
  std::vector<std::string> errores_;
};

}  // namespace silabeo
