#include "games/intruso/touch2.h"

#include "engine/text.h"
#include "games/kit/ReaccionMal.h"

namespace silabeo {

void touch2::awake() {
  contr = app().findComponent<controlador2>("controlador");
  resul = app().findComponent<Mresultado>("controlador");
}

void touch2::tappedHandler(const Gesture&, const GestureEvent&) {
  const std::string nombre = gameObject().name();
  bool dibujo = text::startsWith(nombre, "ok") || gameObject().tag() == "Clone";
  // A second finger lifted from a picture already judged (and switched off) is no answer.
  if (dibujo && !gameObject().colliderOn()) return;
  // The child has chosen: the naming stops, and the picture is judged at its own size.
  if (dibujo && contr) contr->callaNombres();
  if (text::startsWith(nombre, "ok"))
    acierto(nombre);
  else if (gameObject().tag() == "Clone")
    error(nombre);

  if (nombre == "comenzar") {
    if (resul) resul->inicializa();
    if (contr) {
      contr->cargaElementos();
      contr->iniciar();
    }
  } else if (nombre == "menu") {
    invoke("menu", 1.0f, [this] { menu(); });
  }
}

void touch2::acierto(const std::string& nombre) {
  app().log().info(nombre);
  controlador2::comen = false;
  if (resul) resul->carga(cuenta(nombre), 1, 0, controlador2::timer);

  GameObject& self = gameObject();
  GameObject& copia = app().clone(self, {0, 0, 0});
  copia.setTag("Clone");
  Vec3 s = copia.localScale();
  copia.setLocalScale({s.x + 1, s.y + 1, s.z});
  // The enlarged word is shown, not asked: a tap on it during the pause must not count
  // the word again nor open a second turn.
  copia.setColliderOn(false);
  if (GameObject* rotulo = copia.child(0); rotulo != nullptr && rotulo->label() != nullptr) {
    auto piezas = text::split(copia.name(), '_');
    std::string palabra = piezas.size() > 2 ? text::split(piezas[2], '(').front() : "";
    rotulo->label()->text = text::toUpper(palabra);
  }

  if (!sonidos.empty()) {
    app().audio().playClipAtPoint(sonidos[0]);
    // The word is heard when the right-answer sound ends, and the praise after the word.
    float palabra = 0;
    if (AudioSource* voz = copia.audio()) {
      voz->playDelayed(sonidos[0].length);
      palabra = voz->clip.length;
    }
    if (elogio.valid()) app().audio().start(elogio, sonidos[0].length + palabra, "");
  }

  if (!efecto.empty()) {
    int n = app().random().range(0, std::min<int>(3, static_cast<int>(efecto.size())));
    if (GameObject* modelo = efecto[static_cast<std::size_t>(n)].get()) {
      GameObject& fx = app().clone(*modelo, {0, 0, 0});
      if (ParticleEffect* p = fx.particles()) p->play();
      fx.setTag("Clone");
    }
  }

  if (contr) contr->eliminaCloneResto();
  app().destroy(self);
  if (contr) {
    contr->cargaElementos();
    contr->pausa();
  }
}

void touch2::error(const std::string& nombre) {
  if (sonidos.size() > 1) app().audio().playClipAtPoint(sonidos[1]);
  if (animo.valid()) app().audio().playClipAtPoint(animo);
  ReaccionMal::en(gameObject());
  // A picture found wrong is dimmed and answers no more: each wrong picture is one attempt.
  GameObject& self = gameObject();
  self.setColliderOn(false);
  if (Sprite* dibujo = self.sprite()) dibujo->color.a = kApagado;
  for (GameObject* hijo : self.children())
    if (hijo->name() == "tarjeta" && hijo->sprite() != nullptr) hijo->sprite()->color.a = kApagado;
  if (resul) resul->carga(cuenta(nombre), 0, 1, controlador2::timer);
  app().log().info("mal");
}

int touch2::cuenta(const std::string& nombre) {
  auto piezas = text::split(nombre, '_');
  int k = 0;
  if (piezas.size() < 2 || !text::parseInt(piezas[1], k)) return 0;
  return k;
}

void touch2::menu() { app().loadScene("menu"); }

}  // namespace silabeo
