// Keeps a word the child reads legible: a light rounded plate (the child "placa") behind its
// label while the label shows text, and the text scaled down so the word fits the plate.
#pragma once

#include <optional>
#include <string>

#include "engine/app.h"

namespace silabeo {

class PlacaPalabra : public ComponentOf<PlacaPalabra> {
 public:
  float letra = 1;       // the label's size when the word fits
  float ancho = 4;       // the widest the plate may be (the card's width, less a margin)
  float alto = 1.4f;     // the plate's height for a label of size `letra`
  std::size_t largo = 0; // letters of the longest text the label will show (0: its current text)

  void awake() override;
  void update() override;
  // It follows its label's text, which changes only when something happens.
  double nextChange() const override { return kNever; }

  // The size at which a text of n letters fits the width w, as the label's box is measured.
  static float cabe(float letra, float w, std::size_t n);

 private:
  void ajusta();
  Ref<GameObject> placa_;
  std::optional<std::string> ajustado_;  // the text the plate was last fitted to
  float tam_ = 0;                        // and the label's size it was given
};

}  // namespace silabeo
