#include "shell/touchNino.h"

#include <algorithm>

#include "games/kit/Pulso.h"
#include "shell/Ninos.h"
#include "engine/text.h"

namespace silabeo {

void touchNino::start() { muestraActual(); }

void touchNino::muestraActual() {
  auto n = Ninos::actual(app());
  GameObject* dibujo = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
  if (n && dibujo != nullptr && dibujo->sprite() != nullptr) dibujo->sprite()->picture = n->picture;
}

void touchNino::abre() {
  if (app().isLoading()) return;
  auto ninos = Ninos::todos(app());
  GameObject* v = velo.get();
  if (v == nullptr || ninos.size() < 2) return;  // one child has nobody to choose between
  v->setActive(true);
  if (AudioSource* pregunta = v->audio()) pregunta->play();
  // One named child is enough to give every card the layout with room for a name.
  bool conNombres = std::any_of(ninos.begin(), ninos.end(), [](const ChildProfile& n) { return !n.name.empty(); });
  const Lugar& animal = conNombres ? kAnimal : kAnimalSolo;
  for (std::size_t i = 0; i < huecos.size(); ++i) {
    GameObject* h = huecos[i].get();
    if (h == nullptr) continue;
    // Cards left over from a longer list are switched off; children beyond the last card get none.
    h->setActive(i < ninos.size());
    if (i >= ninos.size()) continue;
    if (Layout* l = h->layout()) l->anchoredPosition = lugarDeTarjeta(i, ninos.size());
    GameObject* dibujo = h->childCount() > 0 ? h->child(0) : nullptr;
    if (dibujo != nullptr && dibujo->sprite() != nullptr) {
      dibujo->sprite()->picture = ninos[i].picture;
      if (Layout* l = dibujo->layout()) {
        l->anchoredPosition = animal.en;
        l->sizeDelta = animal.tam;
      }
    }
    GameObject* nombre = h->childCount() > 1 ? h->child(1) : nullptr;
    if (nombre != nullptr && nombre->label() != nullptr) {
      nombre->label()->text = ninos[i].name;
      nombre->label()->fontSize = letraDelNombre(ninos[i].name);
    }
  }
}

// Up to three cards share one centred row; more split into two, the upper taking the odd one. With
// n = 5, porFila is 3: card 0 lands at (-300, 140), and card 3 starts a lower row of two at (-150,
// -150).
Vec2 touchNino::lugarDeTarjeta(std::size_t i, std::size_t n) {
  constexpr float kPaso = 300.0f;  // a card is 250 wide: 50 between cards
  std::size_t porFila = n <= 3 ? n : (n + 1) / 2;
  std::size_t fila = porFila == 0 ? 0 : i / porFila;
  std::size_t enFila = fila == 0 ? porFila : n - porFila;
  float x = (static_cast<float>(i % std::max<std::size_t>(porFila, 1)) - static_cast<float>(enFila - 1) / 2.0f) * kPaso;
  float y = n <= 3 ? 0.0f : fila == 0 ? 140.0f : -150.0f;
  return {x, y};
}

float touchNino::letraDelNombre(const std::string& nombre) {
  // The host measures no text for the engine: the width is reckoned from Andika's letters, in
  // parts of the letters' size, a little over what they are (m and w wide, i, l and t narrow).
  auto ancho = [](char32_t c) {
    if (c == U'm' || c == U'w' || c == U'M' || c == U'W') return 0.9f;
    if (c == U' ' || c == U'i' || c == U'í' || c == U'j' || c == U'l' || c == U'r' || c == U't' || c == U'f' || c == U'I' ||
        c == U'Í')
      return 0.3f;
    // A letter that upper-casing leaves unchanged counts as a capital, 0.7 wide; other letters
    // count 0.55.
    return text::toUpper(text::encode(std::u32string(1, c))) == text::encode(std::u32string(1, c)) ? 0.7f : 0.55f;
  };
  float em = 0;
  for (char32_t c : text::decode(nombre)) em += ancho(c);
  constexpr float kMayor = 28, kMargen = 10;
  // em is the name's width at size 1, so the division gives the largest size that fits. "Ana" is
  // 0.7 + 0.55 + 0.55 = 1.8, or 50.4 units at size 28. An empty name takes kMayor and avoids
  // dividing by zero.
  return em <= 0 ? kMayor : std::min(kMayor, (kNombre.tam.x - kMargen) / em);
}

void touchNino::saluda() {
  auto n = Ninos::actual(app());
  AudioSource* voz = gameObject().audio();
  if (!n || voz == nullptr) return;
  const auto& dibujos = Ninos::dibujos();
  auto it = std::find(dibujos.begin(), dibujos.end(), n->picture);
  // The picture's place in Ninos::dibujos picks the clip, so nombres must follow that order. An
  // unknown picture gives the list's size as k, which is refused as long as nombres is no longer
  // than the list.
  auto k = static_cast<std::size_t>(it - dibujos.begin());
  if (k >= nombres.size() || !nombres[k].valid()) return;
  voz->clip = nombres[k];
  voz->play();
  if (GameObject* dibujo = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr)
    Pulso::en(*dibujo, voz->clip.length);
}

void touchNino::cierra() {
  if (app().isLoading()) return;
  if (GameObject* v = velo.get()) v->setActive(false);
}

void touchNino::elige(std::size_t i) {
  if (app().isLoading()) return;
  auto ninos = Ninos::todos(app());
  if (i < ninos.size()) Ninos::elige(app(), ninos[i].id);
  // The choice must be stored first, because muestraActual and saluda both read the current child
  // back from Ninos. An index past the list keeps the present child, yet still closes the veil and
  // greets.
  muestraActual();
  cierra();
  saluda();
}

}  // namespace silabeo
