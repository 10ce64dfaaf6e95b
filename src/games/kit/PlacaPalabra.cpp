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

void PlacaPalabra::awake() {
  // Looked up once: a clone's copy of this component finds its own plate here.
  placa_ = Ref<GameObject>();
  for (GameObject* hijo : gameObject().children())
    if (hijo->name() == "placa") placa_ = Ref<GameObject>(hijo);
  ajustado_.reset();
  ajusta();
}

void PlacaPalabra::update() { ajusta(); }

void PlacaPalabra::ajusta() {
  GameObject& self = gameObject();
  Label* l = self.label();
  GameObject* placa = placa_.get();
  if (l == nullptr || placa == nullptr || placa->sprite() == nullptr) return;
  // The plate follows the text; the same text, still at its size and with its plate, needs no new fit.
  if (ajustado_ && *ajustado_ == l->text && l->fontSize == tam_ && placa->visible() == !l->text.empty()) return;
  ajustado_ = l->text;
  std::size_t n = std::max(largo, text::length(l->text));
  float tam = cabe(letra, ancho - kMargen * letra, n);
  l->fontSize = tam;
  tam_ = tam;
  float w = std::min(ancho, anchoEnLetras(text::length(l->text)) * tam + kMargen * tam);
  placa->sprite()->size = {w, alto * tam / letra};
  placa->setVisible(!l->text.empty());
}

}  // namespace silabeo
