// Marks, on game 4's family picker, the family the child playing should learn next: the first
// of the picker's families, in the word bank's teaching order, whose syllables the child does
// not all know yet. Shown only to a child who draws by what they know.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "parents/Dominio.h"

namespace silabeo {

class MarcaFamilia : public ComponentOf<MarcaFamilia> {
 public:
  static constexpr const char* kVocales[] = {"A", "E", "I", "O", "U"};

  // ---- authored by the scene ----
  std::vector<std::string> familias;    // the picker's consonants, in any order
  std::vector<Ref<GameObject>> marcas;  // one hidden mark per family, same order

  void start() override;

  // The family to learn next, or empty when every family is known.
  static std::string siguiente(const Dominio& dominio, const std::vector<std::string>& familias);
};

}  // namespace silabeo
