// The syllable map of the child playing: every syllable in progression order coloured by
// what the child knows (known, learning, not yet), the words due for review and the syllables
// known at the end of each of the last weeks. Filled from the records when the screen opens.
#pragma once

#include <vector>

#include "engine/app.h"
#include "parents/Avance.h"

namespace silabeo {

class MapaSilabas : public ComponentOf<MapaSilabas> {
 public:
  static constexpr Color kSabida{0.24f, 0.70f, 0.36f, 1};
  static constexpr Color kAprendiendo{0.96f, 0.62f, 0.16f, 1};
  static constexpr Color kNoVista{0.80f, 0.83f, 0.88f, 1};
  static constexpr float kAltoBarras = 100;  // canvas units of the tallest week
  static constexpr float kPieBarras = -78;   // where the bars stand in their card
  static constexpr std::size_t kPorLinea = 3;  // due words a line holds

  // ---- authored by the scene ----
  std::vector<Ref<GameObject>> fichas;   // one per syllable of the progression, in its order
  std::vector<Ref<GameObject>> semanas;  // Avance::kSemanas bars, oldest first; a label child each
  std::vector<Ref<GameObject>> repasar;  // lines listing the words due
  Ref<GameObject> dibujo;                // the child's animal
  Ref<GameObject> palabras;              // the child's choice of draws, on a button
  static constexpr const char* kAlAzar = "Palabras: al azar (como siempre)";
  static constexpr const char* kSegun = "Palabras: según lo que sabe";

  void start() override;
  // Switches the child playing between drawing at random and by what they know.
  void cambiaPalabras();
  const Avance& avance() const { return avance_; }

 private:
  void muestraPalabras();
  Avance avance_;
};

}  // namespace silabeo
