/*
 * Shows the stored children as cards and writes each change to them through ChildRecords. muestra
 * reads the list afresh into ninos_, so a successful change is followed by muestra, and elegido_
 * is an index into that copy. Removal passes through two questions, and which of them is active is
 * the only record of how far it has got.
 */
#include "parents/PanelNinos.h"

#include <algorithm>

#include "engine/text.h"
#include "shell/Ninos.h"

namespace silabeo {

namespace {

void activa(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void PanelNinos::start() {
  activa(pregunta1, false);
  activa(pregunta2, false);
  muestra();
}

void PanelNinos::muestra() {
  ninos_ = Ninos::todos(app());
  // A choice past the end falls back to the first child. With an empty list it stays 0, so the
  // actions still check elegido_ against the size.
  if (elegido_ >= ninos_.size()) elegido_ = 0;
  for (std::size_t i = 0; i < tarjetas.size(); ++i) {
    GameObject* t = tarjetas[i].get();
    if (t == nullptr) continue;
    t->setActive(i < ninos_.size());
    // Spare cards are switched off and left there, since ninos_ has no entry for them.
    if (i >= ninos_.size()) continue;
    if (t->sprite() != nullptr) t->sprite()->picture = i == elegido_ ? "boton_texto_activo" : "tarjeta";
    GameObject* dibujo = t->child(0);
    GameObject* nombre = t->child(1);
    if (dibujo != nullptr && dibujo->sprite() != nullptr) dibujo->sprite()->picture = ninos_[i].picture;
    if (nombre != nullptr && nombre->label() != nullptr) {
      nombre->label()->text = ninos_[i].name;
      // A long name (up to Teclado::kMaxLetras) still fits under the animal.
      std::size_t letras = text::length(ninos_[i].name);
      // 12 letters get size 24, 13 to 16 get 20, and 17 or more get 14.
      nombre->label()->fontSize = letras <= 12 ? 24.0f : letras <= 16 ? 20.0f : 14.0f;
    }
  }
  if (GameObject* a = anadir.get()) a->setActive(ninos_.size() < ChildRecords::kMostChildren);
  if (GameObject* q = quitar.get()) q->setActive(ninos_.size() > 1);
}

void PanelNinos::dice(const std::string& t) {
  if (GameObject* m = mensaje.get(); m != nullptr && m->label() != nullptr) m->label()->text = t;
}

void PanelNinos::elige(std::size_t i) {
  if (i >= ninos_.size()) return;
  elegido_ = i;
  muestra();
}

void PanelNinos::anade() {
  ChildRecords* registro = app().documents().childRecords();
  if (registro == nullptr || ninos_.size() >= ChildRecords::kMostChildren) return;
  // The first animal nobody has yet.
  std::string dibujo = Ninos::dibujos().front();
  // With the first two animals taken, the third is chosen; when all are taken, the first one is
  // shared.
  for (const std::string& d : Ninos::dibujos()) {
    bool usado = std::any_of(ninos_.begin(), ninos_.end(), [&](const ChildProfile& n) { return n.picture == d; });
    if (!usado) {
      dibujo = d;
      break;
    }
  }
  if (!registro->addChild(dibujo, "")) {
    dice("No se pudo añadir");
    return;
  }
  // The list must be read again before its last entry can be chosen as the new child; the second
  // call draws that choice.
  muestra();
  elegido_ = ninos_.size() - 1;
  muestra();
  dice("Niño añadido");
}

void PanelNinos::pideNombre() {
  Teclado* t = teclado.get();
  if (t == nullptr || elegido_ >= ninos_.size()) return;
  // The id is kept, not the index, because the list may have been read again by the time the name
  // arrives.
  ChildId id = ninos_[elegido_].id;
  t->abre(ninos_[elegido_].name, [this, id](const std::string& nombre) {
    ChildRecords* registro = app().documents().childRecords();
    auto it = std::find_if(ninos_.begin(), ninos_.end(), [&](const ChildProfile& n) { return n.id == id; });
    if (registro == nullptr || it == ninos_.end()) return;
    ChildProfile n = *it;
    n.name = nombre;
    if (!registro->updateChild(n)) {
      dice("No se pudo guardar el nombre");
      return;
    }
    muestra();
    dice(nombre.empty() ? "Sin nombre" : "Nombre guardado");
  });
}

void PanelNinos::cambiaDibujo() {
  ChildRecords* registro = app().documents().childRecords();
  if (registro == nullptr || elegido_ >= ninos_.size()) return;
  ChildProfile n = ninos_[elegido_];
  const auto& todos = Ninos::dibujos();
  auto it = std::find(todos.begin(), todos.end(), n.picture);
  // Steps to the next animal and wraps from the last to the first, as does a picture not in the
  // list. Another child may already have it.
  n.picture = (it == todos.end() || it + 1 == todos.end()) ? todos.front() : *(it + 1);
  if (!registro->updateChild(n)) dice("No se pudo cambiar");
  muestra();
}

void PanelNinos::pideQuitar() {
  if (ninos_.size() < 2) return;
  activa(pregunta1, true);
}

void PanelNinos::confirma() {
  if (GameObject* p1 = pregunta1.get(); p1 != nullptr && p1->activeSelf()) {
    activa(pregunta1, false);
    activa(pregunta2, true);
    // Without this return the second question, just opened, would count as answered by the same
    // yes.
    return;
  }
  if (GameObject* p2 = pregunta2.get(); p2 == nullptr || !p2->activeSelf()) return;
  activa(pregunta2, false);
  ChildRecords* registro = app().documents().childRecords();
  if (registro == nullptr || elegido_ >= ninos_.size() || !registro->removeChild(ninos_[elegido_].id)) {
    dice("No se pudo quitar");
    return;
  }
  // The old index would now point at another child or past the end.
  elegido_ = 0;
  muestra();
  dice("Quitado");
}

void PanelNinos::noQuita() {
  activa(pregunta1, false);
  activa(pregunta2, false);
}

}  // namespace silabeo
