/*
 * Compares the names controlador3 hands out each turn: "ok" marks the gapped word and the right
 * card, "no" the other cards. A right drop celebrates, records a hit, stops the shared clock and
 * asks controlador3 for the next turn; a wrong one records an attempt while the clock runs on.
 */
#include "games/locas/contac.h"

#include "engine/text.h"
#include "games/kit/ReaccionMal.h"

namespace silabeo {

void contac::awake() {
  contr = app().findComponent<controlador3>("controlador");
  resul = app().findComponent<Mresultado>("controlador");
}

void contac::onTriggerEnter(GameObject& other) {
  GameObject& self = gameObject();
  const std::string& a = self.name();
  const std::string& b = other.name();
  if (a == "ok" && b == "ok") {
    aciertoEn(other);
  } else if (a == "no" && b == "ok" && self.tag() != "Numeros") {
    app().log().info("mal no hago nada");
  } else if (other.tag() == "Untagged" && a == "no" && b == "ok") {
    app().log().info("sumo intento");
    ReaccionMal::en(self);
    for (const AudioClip* c : {&fallo, &animo})
      if (c->valid()) app().audio().playClipAtPoint(*c);
    // A miss adds no time: the turn's clock is handed over once, with the hit.
    if (resul) resul->carga(controlador3::valor, 0, 1, 0.0f);
  }
}

void contac::aciertoEn(GameObject& destino) {
  GameObject& self = gameObject();
  app().log().info("chocando");

  // The upper bound is excluded, so e is 0, 1 or 2; a shorter list just skips the burst.
  int e = app().random().range(0, 3);
  if (static_cast<std::size_t>(e) < efecto.size() && efecto[static_cast<std::size_t>(e)]) {
    GameObject& fiesta = app().clone(*efecto[static_cast<std::size_t>(e)], {0, 2, 0});
    if (ParticleEffect* p = fiesta.particles()) p->play();
    fiesta.setTag("Clone");
  }

  if (acierto.valid()) app().audio().playClipAtPoint(acierto);
  // Stays 0 when the word has no audio, so the praise starts without waiting.
  float dicha = 0;
  GameObject* palabra = controlador3::gameObjectActivo->get();
  if (palabra != nullptr) {
    if (destino.label()) destino.label()->text = text::toUpper(palabra->name());
    if (palabra->audio()) {
      palabra->audio()->play();
      dicha = palabra->audio()->clip.length;
    }
  }
  if (elogio.valid()) app().audio().start(elogio, dicha, "");
  if (resul) resul->carga(controlador3::valor, 1, 0, controlador3::timer);

  self.setVisible(false);
  // The card is gone until the next turn: it can no longer be picked up and dropped again,
  // so one word is never counted twice nor opens two turns.
  self.setColliderOn(false);
  controlador3::comen = false;
  invoke("nuevoElemento", 2.0f, [this] { nuevoElemento(); });
}

void contac::nuevoElemento() {
  // After the tenth word this same call shows the results board instead.
  if (contr) contr->iniciar();
}

}  // namespace silabeo
