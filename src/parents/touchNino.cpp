/*
 * Handles taps for the corner button, the veil and the animal cards, told apart by object name.
 * Whichever is tapped, the work runs on the corner's component, which holds the references to the
 * veil, cards and clips. A choice is stored through Ninos, then read back to redraw the corner and
 * speak the animal's name.
 */
#include "parents/touchNino.h"

#include <algorithm>

#include "engine/text.h"
#include "games/kit/Pulso.h"
#include "parents/Ninos.h"

namespace silabeo {

namespace {

touchNino* esquina(App& app) { return app.findComponent<touchNino>("nino"); }

}  // namespace

void touchNino::start() {
  if (gameObject().name() == "nino") muestraActual();
}

void touchNino::muestraActual() {
  auto n = Ninos::actual(app());
  GameObject* dibujo = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
  if (n && dibujo != nullptr && dibujo->sprite() != nullptr) dibujo->sprite()->picture = n->picture;
}

void touchNino::abre() {
  auto ninos = Ninos::todos(app());
  GameObject* v = velo.get();
  if (v == nullptr || ninos.size() < 2) return;  // one child has nobody to choose between
  v->setActive(true);
  if (AudioSource* pregunta = v->audio()) pregunta->play();
  // Card i stands for child i of the list, and cards past its end are hidden: with two children,
  // cards 0 and 1 show.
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
  // A picture missing from dibujos() gives k equal to that list's size, which this bound rejects
  // as long as nombres is no longer.
  if (k >= nombres.size() || !nombres[k].valid()) return;
  voz->clip = nombres[k];
  voz->play();
  if (GameObject* dibujo = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr)
    Pulso::en(*dibujo, voz->clip.length);
}

void touchNino::cierra() {
  if (GameObject* v = velo.get()) v->setActive(false);
}

void touchNino::tappedHandler(const Gesture&, const GestureEvent&) {
  const std::string& nombre = gameObject().name();
  touchNino* boton = esquina(app());
  if (boton == nullptr || app().isLoading()) return;
  if (nombre == "nino") {
    boton->abre();
    return;
  }
  if (nombre == "Ninos") {  // a tap beside the animals changes nothing
    boton->cierra();
    return;
  }
  int i = -1;
  // "nino_2" leaves "2" after its five-character prefix, so i becomes 2; other names end here.
  if (!text::startsWith(nombre, "nino_") || !text::parseInt(nombre.substr(5), i) || i < 0) return;
  auto ninos = Ninos::todos(app());
  // An index past the list chooses nobody, yet the picker still closes and greets the current
  // child.
  if (static_cast<std::size_t>(i) < ninos.size()) Ninos::elige(app(), ninos[static_cast<std::size_t>(i)].id);
  boton->muestraActual();
  boton->cierra();
  boton->saluda();
}

}  // namespace silabeo
