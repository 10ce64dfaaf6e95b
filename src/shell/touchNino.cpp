#include "shell/touchNino.h"

#include <algorithm>

#include "games/kit/Pulso.h"
#include "shell/Ninos.h"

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
  for (std::size_t i = 0; i < huecos.size(); ++i) {
    GameObject* h = huecos[i].get();
    if (h == nullptr) continue;
    h->setActive(i < ninos.size());
    GameObject* dibujo = h->childCount() > 0 ? h->child(0) : nullptr;
    if (i < ninos.size() && dibujo != nullptr && dibujo->sprite() != nullptr) dibujo->sprite()->picture = ninos[i].picture;
  }
}

void touchNino::saluda() {
  auto n = Ninos::actual(app());
  AudioSource* voz = gameObject().audio();
  if (!n || voz == nullptr) return;
  const auto& dibujos = Ninos::dibujos();
  auto it = std::find(dibujos.begin(), dibujos.end(), n->picture);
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
  muestraActual();
  cierra();
  saluda();
}

}  // namespace silabeo
