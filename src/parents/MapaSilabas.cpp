/*
 * Fills the scene's objects once, in start(), from the playing child's records, and keeps the
 * computed Avance for avance() to hand out. Tiles, lines and bars are matched to the data by
 * position, and missing objects are passed over. The button's switch is separate: it saves the
 * child's choice and refreshes only the button's text.
 */
#include "parents/MapaSilabas.h"

#include <algorithm>

#include "engine/calendar.h"
#include "shell/Ninos.h"
#include "parents/SegunLoQueSabe.h"

namespace silabeo {

void MapaSilabas::muestraPalabras() {
  GameObject* b = palabras.get();
  if (b == nullptr || b->label() == nullptr) return;
  b->label()->text = SegunLoQueSabe::activo(app()) ? kSegun : kAlAzar;
}

void MapaSilabas::cambiaPalabras() {
  ChildRecords* registro = app().documents().childRecords();
  auto nino = Ninos::actual(app());
  if (registro == nullptr || !nino) return;
  // Any value other than kEleccion switches to it.
  nino->wordChoice = nino->wordChoice == SegunLoQueSabe::kEleccion ? "" : SegunLoQueSabe::kEleccion;
  if (!registro->updateChild(*nino)) app().log().error("MapaSilabas: the choice of words could not be kept");
  // The text comes from SegunLoQueSabe::activo again, not from the local copy changed above, which
  // may have failed to save.
  muestraPalabras();
}

void MapaSilabas::start() {
  // Done before the early return, so the button gets its text even when there are no records or no
  // child.
  muestraPalabras();
  ChildRecords* registro = app().documents().childRecords();
  auto nino = Ninos::actual(app());
  if (registro == nullptr || !nino) return;
  WallTime ahora = app().wallTime();
  avance_ = Avance::de(registro->mastery(nino->id), registro->answers(nino->id),
                       calendar::dayNumber(calendar::local(ahora)), ahora.utcOffsetSeconds);
  if (GameObject* d = dibujo.get(); d != nullptr && d->sprite() != nullptr) d->sprite()->picture = nino->picture;

  // Stops at the shorter list; tiles beyond the syllables keep the colour the scene gave them.
  for (std::size_t i = 0; i < fichas.size() && i < avance_.silabas.size(); ++i) {
    GameObject* f = fichas[i].get();
    if (f == nullptr || f->sprite() == nullptr) continue;
    Dominio::Nivel n = avance_.silabas[i].nivel;
    f->sprite()->color = n == Dominio::Nivel::Sabida ? kSabida : n == Dominio::Nivel::Aprendiendo ? kAprendiendo : kNoVista;
  }

  for (std::size_t linea = 0; linea < repasar.size(); ++linea) {
    GameObject* r = repasar[linea].get();
    if (r == nullptr || r->label() == nullptr) continue;
    std::string t;
    for (std::size_t i = linea * kPorLinea; i < (linea + 1) * kPorLinea && i < avance_.repasar.size(); ++i)
      t += (t.empty() ? "" : "  ") + avance_.repasar[i];
    r->label()->text = linea == 0 && avance_.repasar.empty() ? "Nada por repasar hoy" : t;
  }

  int mayor = 1;
  for (int n : avance_.sabidasPorSemana) mayor = std::max(mayor, n);
  for (std::size_t i = 0; i < semanas.size() && i < avance_.sabidasPorSemana.size(); ++i) {
    GameObject* b = semanas[i].get();
    if (b == nullptr || b->layout() == nullptr) continue;
    int n = avance_.sabidasPorSemana[i];
    // With a best week of 20, a week of 5 is 25 high; a week of 0 still shows as a sliver of 4.
    float alto = std::max(4.0f, kAltoBarras * static_cast<float>(n) / static_cast<float>(mayor));
    b->layout()->sizeDelta.y = alto;
    // The position moves by half the height so that bars of different heights share one foot.
    b->layout()->anchoredPosition.y = kPieBarras + alto / 2;
    if (GameObject* l = b->child(0); l != nullptr && l->label() != nullptr) {
      l->label()->text = std::to_string(n);
      l->layout()->anchoredPosition.y = alto / 2 + 14;
    }
  }
}

}  // namespace silabeo
