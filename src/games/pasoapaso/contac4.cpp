/*
 * Compares the names of card and gap when they touch, reports the answer to Mresultado and, after
 * a right one, schedules the next turn. The turn itself belongs to controlador5: its active word,
 * syllable and clock are shared class fields read here, and its emptied silabasNum marks the end
 * of a round. The right card is hidden and its collider switched off two seconds before iniciar
 * sets up the next word.
 */
#include "games/pasoapaso/contac4.h"

#include <algorithm>

#include "engine/text.h"
#include "games/pasoapaso/PalabrasFamilia.h"
#include "games/kit/ReaccionMal.h"

namespace silabeo {

void contac4::awake() {
  contr = app().findComponent<controlador5>("controlador2");
  controla = app().findComponent<controlador4>("controlador");
  resul = app().findComponent<Mresultado>("controlador");
}

// rellenoOpciones names the cards "ok" or "no" and muestraPalabra names the gap "ok", so the pair
// of names decides the answer.
void contac4::onTriggerEnter(GameObject& other) {
  GameObject& self = gameObject();
  const std::string& a = self.name();
  const std::string& b = other.name();
  if (a == "ok" && b == "ok") {
    completa(other);
  } else if (a == "no" && b == "ok" && self.tag() != "Numeros") {
    app().log().info("mal no hago nada");
  } else if (other.tag() == "Untagged" && a == "no" && b == "ok") {
    // Game 4 shows no board: a wrong card is noted in the log only, and goes home.
    app().log().info("sumo intento");
    // Only cards tagged "Numeros" get here, as the branch above takes the other wrong ones.
    ReaccionMal::en(self);
    for (const AudioClip* c : {&fallo, &animo})
      if (c->valid()) app().audio().playClipAtPoint(*c);
    if (resul) resul->carga(filaDeLaPalabra(), 0, 1, 0.0f);
  }
}

// Falls back to row 1 when no word is active or the list lacks it; five syllables count as 4.
int contac4::filaDeLaPalabra() const {
  GameObject* palabra = controlador5::gameObjectActivo->get();
  const PalabraFamilia* p = palabra != nullptr ? PalabrasFamilia::busca(palabra->name()) : nullptr;
  return p == nullptr ? 1 : std::clamp(static_cast<int>(p->silabas.size()), 1, 4);
}

void contac4::completa(GameObject& hueco) {
  GameObject& self = gameObject();
  if (efecto) {
    GameObject& fiesta = app().clone(*efecto, {20, 2.1f, 0});
    if (ParticleEffect* p = fiesta.particles()) p->play();
    fiesta.setTag("Clone");
  }
  if (acierto.valid()) app().audio().playClipAtPoint(acierto);
  // Length of the spoken word, used to delay the praise; it stays 0 when the word has no audio.
  float dicha = 0;
  if (GameObject* palabra = controlador5::gameObjectActivo->get()) {
    if (hueco.label()) hueco.label()->text = text::toUpper(asignaNombre(*palabra));
    if (palabra->audio()) {
      palabra->audio()->play();
      dicha = palabra->audio()->clip.length;
    }
  }
  if (elogio.valid()) app().audio().start(elogio, dicha, "");
  // Noted before entrega, so the round's last answer is already in.
  if (resul) resul->carga(filaDeLaPalabra(), 1, 0, controlador5::timer);
  // The cycle's five syllables have all been drawn: this was the round's last word, and the
  // round is the game the child's records keep.
  if (contr && contr->silabasNum.empty()) {
    celebraRonda();
    if (resul) resul->entrega();
  }
  self.setVisible(false);
  // An invisible card could still be picked up and dropped again: one word would open
  // two turns.
  self.setColliderOn(false);
  controlador5::comen = false;
  invoke("nuevoElemento", 2.0f, [this] { nuevoElemento(); });
}

void contac4::celebraRonda() {
  app().log().info("contac4: ronda completa");
  if (aplauso.valid()) app().audio().playClipAtPoint(aplauso);
  if (festejo) {
    GameObject& fiesta = app().clone(*festejo, {20, 2.8f, 0});
    if (ParticleEffect* p = fiesta.particles()) p->play();
    fiesta.setTag("Clone");
  }
}

// Reads the original word, since the copy on show has "__" in its gap. With "MA" active, the label
// "MÁ" matches once its accent is gone and is returned with it; no match gives an empty string.
std::string contac4::asignaNombre(GameObject& g) {
  std::string resultado;
  const std::string buscada = text::toUpper(controlador5::SilabaActiva.get());
  for (GameObject* hijo : g.children()) {
    if (hijo->label() == nullptr) continue;
    std::string sinAcento = controla ? controla->sacarAcentos(hijo->label()->text) : text::stripAccents(hijo->label()->text);
    if (text::toUpper(sinAcento) == buscada) resultado = hijo->label()->text;
  }
  return resultado;
}

void contac4::nuevoElemento() {
  if (contr) contr->iniciar();
}

}  // namespace silabeo
