/*
 * One component serves several buttons: tappedHandler picks the action from its object's
 * lower-cased name. The views are switched through the camaras list, and the two controllers found
 * in awake() are told to start or stop. The chosen family and the letter case live in static
 * fields of those controllers, so every button sees the same values.
 */
#include "games/pasoapaso/touch4.h"

#include "engine/text.h"

namespace silabeo {

void touch4::awake() {
  contr = app().findComponent<controlador5>("controlador2");
  contr4 = app().findComponent<controlador4>("controlador");
}

// Switches the object as well as its camera, because the scene builds the exercise's camera object
// inactive. An index past the list or an empty reference is ignored.
void touch4::camara(std::size_t i, bool on) {
  if (i >= camaras.size() || !camaras[i]) return;
  camaras[i]->setActive(on);
  if (Camera* c = camaras[i]->camera()) c->on = on;
}

// The two case buttons share one spot, so the tapped one gives up its picture and its collider
// before the other gets them.
void touch4::cambiaBoton(std::size_t mostrado) {
  GameObject& self = gameObject();
  self.setVisible(false);
  self.setColliderOn(false);
  if (GameObject* otro = botMaMi[mostrado].get()) {
    otro->setVisible(true);
    otro->setColliderOn(true);
  }
}

void touch4::tappedHandler(const Gesture&, const GestureEvent&) {
  std::string nombre = text::toLower(gameObject().name());
  if (nombre == "comenzar") {
    // Without a family there is nothing to practise: the child stays where they are.
    if (controlador4::silaba->empty()) {
      app().log().info("touch4: no family chosen yet");
      return;
    }
    if (contr4) contr4->stopAnimacion();
    camara(1, true);
    if (contr) {
      contr->cargaEle();
      contr->iniciar();
    }
  } else if (nombre == "menu") {
    menu();
  } else if (nombre == "volver") {
    camara(2, true);
    camara(1, false);
    if (contr4) contr4->ocultaMuestra("letras", false);
  } else if (nombre == "minus") {
    // Tapping "minus" shows entry 1, "mayus", and puts the cards in lower case.
    cambiaBoton(1);
    MayusMinus("Mi");
  } else if (nombre == "mayus") {
    cambiaBoton(0);
    MayusMinus("Ma");
  } else if (nombre == "menujuegos") {
    invoke("menu", 1.0f, [this] { menu(); });
  }
}

void touch4::MayusMinus(const std::string& t) {
  for (GameObject* carta : app().findAllWithTag("Numeros")) {
    if (t == "Ma") {
      if (carta->label()) carta->label()->text = text::toUpper(carta->label()->text);
      controlador5::estadoSilaba = std::string("Ma");
    } else {
      if (carta->label()) carta->label()->text = text::toLower(carta->label()->text);
      controlador5::estadoSilaba = std::string("Mi");
    }
  }
}

void touch4::menu() { app().loadScene("menu"); }

}  // namespace silabeo
