#include "games/kit/PlacaPalabra.h"

#include <algorithm>

#include "engine/text.h"

namespace silabeo {

namespace {
constexpr float kMargen = 0.5f;  // plate around the text, in label sizes

// A label's box, in label sizes: 0.6 per letter plus one (see the draw list).
float anchoEnLetras(std::size_t n) { return 0.6f * static_cast<float>(n) + 1; }
}  // namespace

float PlacaPalabra::cabe(float letra, float w, std::size_t n) { return std::min(letra, w / anchoEnLetras(n)); }

void PlacaPalabra::awake() { ajusta(); }

void PlacaPalabra::update() { ajusta(); }

void PlacaPalabra::ajusta() {
  GameObject& self = gameObject();
  Label* l = self.label();
  GameObject* placa = nullptr;
  for (GameObject* hijo : self.children())
    if (hijo->name() == "placa") placa = hijo;
  if (l == nullptr || placa == nullptr || placa->sprite() == nullptr) return;
  std::size_t n = std::max(largo, text::length(l->text));
  float tam = cabe(letra, ancho - kMargen * letra, n);
  l->fontSize = tam;
  float w = std::min(ancho, anchoEnLetras(text::length(l->text)) * tam + kMargen * tam);
  placa->sprite()->size = {w, alto * tam / letra};
  placa->setVisible(!l->text.empty());
}

}  // namespace silabeo
