#include "games/cuenta/controlador.h"

#include "engine/text.h"
#include "games/kit/Altavoz.h"
#include "games/kit/Catalogo.h"
#include "parents/SegunLoQueSabe.h"
#include "games/kit/Kit.h"
#include "games/kit/Mresultado.h"
#include "games/cuenta/touch.h"

namespace silabeo {

float controlador::tiempoAplauso(int silabasPalabra) { return static_cast<float>(silabasPalabra) * 0.58f + 0.2f; }

void controlador::awake() {
  GameObject* portador = app().find("controlador");
  resul = portador != nullptr ? portador->getComponent<Mresultado>() : nullptr;
  // A scene opened afresh has no answer phase running, whatever the last visit left behind:
  // otherwise the first answer would count the seconds since the scene opened.
  touch::comenzar = false;
  cargaElemnetos();
}

void controlador::start() { sonidoIntro(); }

void controlador::update() {
  timer.get() -= app().deltaTime();
  if (!aplaudir) return;
  Animator* animador = anim ? anim->animator() : nullptr;
  if (timer >= 0.0f) {
    if (animador != nullptr) animador->setTrigger("aplau");
    return;
  }
  if (animador != nullptr) animador->setTrigger("parar");
  if (silaba) {
    // "1 sílaba", "2 sílabas": a reading game writes its caption right.
    if (Label* pie = silaba->label()) pie->text = inicio == 1 ? "sílaba" : "sílabas";
    silaba->setVisible(true);
  }
  if (numero) {
    if (Label* etiqueta = numero->label())
      etiqueta->text = inicio == 0 ? std::string("?") : std::to_string(inicio.get());
    numero->setVisible(true);
  }
}

void controlador::cargaElemnetos() {
  silabas.clear();
  hashtable.clear();
  silabasNum.clear();
  // A word's index is its picture's index in elementoMono.
  const std::vector<Palabra>& catalogo = Catalogo::cuenta();
  for (const Palabra& p : catalogo) silabas.emplace_back(p.guardada);
  for (const Palabra& p : catalogo) hashtable[p.guardada] = p.silabas;
  for (int i = 0; i < static_cast<int>(catalogo.size()); ++i) silabasNum.push_back(i);
}

void controlador::cargaEle() {
  if (resultado) resultado->setActive(false);
  hechas_.clear();
  cargaElemnetos();
  Kit::ocultaNumeros(app(), true);
  if (comenzar) {
    comenzar->setVisible(false);
    comenzar->setColliderOn(false);
  }
}

void controlador::iniciar() {
  App& a = app();
  if (cant >= kTurnos) {
    aplaudir = false;
    Kit::ocultaNumeros(a, false);
    Kit::habilitaColliderNumeros(a, false);
    if (comenzar) {
      comenzar->setVisible(true);
      comenzar->setColliderOn(true);
    }
    // The rows are found by tag among active objects: the board must be active first.
    if (resultado) resultado->setActive(true);
    if (resul) resul->muestraResultado();
    cant = 0;
    cancelInvoke();
    stopAllSequences();
    return;
  }
  ++cant;
  if (comenzar) {
    comenzar->setVisible(false);
    comenzar->setColliderOn(false);
  }
  if (mano) mano->setVisible(true);
  if (numero) numero->setVisible(false);
  Kit::eliminaClone(a);
  el = "";
  inicio = 0;
  // A child who draws by what they know gets the word chosen for them; the others, as ever.
  int indice = SegunLoQueSabe::indice(a, Catalogo::cuenta(), cant - 1, hechas_,
                                      resul ? resul->respuestas() : std::vector<AnswerRecord>{});
  if (indice < 0) indice = Kit::numAleatorio(a.random(), silabasNum);
  if (indice >= 0) hechas_.push_back(static_cast<std::size_t>(indice));
  if (indice < 0 || indice >= static_cast<int>(silabas.size())) {
    a.log().error("controlador: no word left to draw");
    return;
  }
  el = silabas[static_cast<std::size_t>(indice)];
  if (resul) resul->palabraActual(el);
  cuantasSil();  // its first step runs now, before the word's count and picture are set
  valor = hashtable[el];
  gameObjectActivo = indice < static_cast<int>(elementoMono.size()) ? elementoMono[static_cast<std::size_t>(indice)]
                                                                    : Ref<GameObject>();
  if (GameObject* plantilla = gameObjectActivo.get().get()) {
    GameObject& copia = a.clone(*plantilla, kPosicionImagen);
    propInstances = &copia;
    copia.setTag("Clone");
    copia.setVisible(true);
  } else {
    propInstances = nullptr;
    a.log().error("controlador: no picture for \"" + el + "\"");
  }
}

void controlador::nombre() {
  if (inicio >= valor) return;
  bur = propInstances ? propInstances->child(0) : nullptr;
  text = bur;
  Label* etiqueta = text ? text->label() : nullptr;
  if (etiqueta == nullptr) return;
  std::vector<std::string> piezas = silabeo::text::split(el, ' ');
  auto k = static_cast<std::size_t>(inicio.get());
  if (k >= piezas.size()) return;
  etiqueta->text += silabeo::text::toUpper(piezas[k]);
  if (!piezas[k].empty()) inicio.get() += 1;
}

void controlador::sonidoIntro() {
  startSequence("sonidoIntro", {
                                   [] { return seconds(1.0f); },
                                   [this] {
                                     suena(0);
                                     // A fixed time, the length of the spoken introduction.
                                     return seconds(5.5f);
                                   },
                                   [this] {
                                     if (comenzar) comenzar->setColliderOn(true);
                                     return done();
                                   },
                               });
}

void controlador::cuantasSil() {
  startSequence("cuantasSil", {
                                  [this] {
                                    Kit::habilitaColliderNumeros(app(), false);
                                    suena(1);
                                    return seconds(sonidos.size() > 1 ? sonidos[1].length : 0.0f);
                                  },
                                  [this] {
                                    AudioSource* voz = propInstances ? propInstances->audio() : nullptr;
                                    if (voz == nullptr) return seconds(0.0f);
                                    Altavoz::dice(*propInstances);
                                    return seconds(voz->clip.length);
                                  },
                                  [this] {
                                    aplaudir = true;
                                    float t = tiempoAplauso(valor);
                                    timer = t;
                                    return seconds(t);
                                  },
                                  [this] {
                                    Kit::habilitaColliderNumeros(app(), true);
                                    touch::comenzar = true;
                                    return done();
                                  },
                              });
}

void controlador::suena(std::size_t indice) {
  if (indice >= sonidos.size()) return;
  Camera* camara = app().mainCamera();
  app().audio().playClipAtPoint(sonidos[indice], camara ? camara->gameObject().position() : Vec3{});
}

// While the hand claps, each update only counts the clock down (the hand's animation is its
// own): the next change is the frame in which the clock goes below zero.
double controlador::nextChange() const { return aplaudir && timer >= 0.0f ? whenCountedDown(timer) : kNever; }

void controlador::skipped(int frames, float dt) {
  for (int i = 0; i < frames; ++i) timer.get() -= dt;
}

}  // namespace silabeo
