/*
 * Turns a tap into an action chosen by the button's name. A wrong answer is recorded and answered
 * with the try-again clip, after which the clapping time is set again. A right answer stops the
 * clock, plays the word's syllables and sets off delayed calls: cargaNombre shows the name,
 * nuevaImagen asks the controller for the next turn, and sonidoBien brings the praise. The
 * controller and the results are looked up in awake on the object named "controlador".
 */
#include "games/cuenta/touch.h"

#include "engine/text.h"
#include "games/kit/Kit.h"
#include "games/kit/ReaccionMal.h"
#include "games/kit/Mresultado.h"
#include "games/cuenta/controlador.h"

namespace silabeo {

void touch::awake() {
  timer = 0;
  GameObject* portador = app().find("controlador");
  contr = portador != nullptr ? portador->getComponent<controlador>() : nullptr;
  resul = portador != nullptr ? portador->getComponent<Mresultado>() : nullptr;
}

void touch::update() { Kit::reloj(timer, comenzar, app().deltaTime()); }

void touch::tappedHandler(const Gesture& sender, const GestureEvent& eventArgs) {
  (void)sender;
  (void)eventArgs;
  // A finger that went down while the button could be tapped and comes up after it was
  // switched off (the question is over, or the game) is no answer.
  if (!gameObject().colliderOn()) return;
  const std::string& nombre = gameObject().name();
  if (nombre == "op1") {
    responde(1);
  } else if (nombre == "op2") {
    responde(2);
  } else if (nombre == "op3") {
    responde(3);
  } else if (nombre == "op4") {
    responde(4);
  } else if (nombre == "comenzar") {
    if (resul) resul->inicializa();
    if (contr) {
      contr->cargaEle();
      contr->iniciar();
    }
  } else if (nombre == "menu") {
    invoke("menu", 1.0f, [this] { menu(); });
  }
}

void touch::responde(int numero) {
  int v = controlador::valor;
  if (numero == v) {
    ActivaDesacBot(gameObject());
    // Static, so this one write stops the answer clock for the instances on all the buttons.
    comenzar = false;
    if (resul) resul->carga(v, 1, 0, timer);
    if (acierto.valid()) suena(acierto);
    buscaSonido();
    controlador::timer = controlador::tiempoAplauso(v);
    controlador::inicio = 0;
    invokeRepeating("cargaNombre", 0.63f, 0.53f, [this] { cargaNombre(); });
    return;
  }
  // comenzar stays true here, so the time recorded with a later right answer includes this
  // attempt.
  if (resul) resul->carga(v, 0, 1, timer);
  ReaccionMal::en(gameObject());
  if (fallo.valid()) suena(fallo);
  if (!sonidos.empty()) suena(sonidos[0]);
  invoke("aplaudir", largo(0), [this] { aplaudir(); });
}

// Matches on the first three letters of each clip's name, ignoring case: "gato_silabas" gives
// "gat", which fits a template named "Gato". The first match wins, so words that share those
// letters would all get the earlier clip.
void touch::buscaSonido() {
  GameObject* plantilla = controlador::gameObjectActivo.get().get();
  std::string nombre = plantilla != nullptr ? text::toLower(plantilla->name()) : "";
  const AudioClip* encontrado = nullptr;
  for (const AudioClip& clip : sonidoSiliba) {
    if (!clip.valid()) continue;
    if (text::startsWith(nombre, text::toLower(text::firstChars(clip.name, 3)))) {
      encontrado = &clip;
      break;
    }
  }
  float espera = 0;
  if (encontrado != nullptr) {
    suena(*encontrado);
    espera = encontrado->length;
  } else {
    // No syllable recording for this picture: the child hears the word itself, and the
    // praise follows it as it would follow the syllables.
    app().log().error("touch: no syllable sound for \"" + nombre + "\"");
    if (plantilla != nullptr && plantilla->audio() != nullptr && plantilla->audio()->clip.valid()) {
      suena(plantilla->audio()->clip);
      espera = plantilla->audio()->clip.length;
    }
  }
  // Praise waits for the recording to end. The 10 s repeat is cut off by the cancelInvoke() in
  // nuevaImagen.
  invokeRepeating("sonidoBien", espera, 10.0f, [this] { sonidoBien(); });
}

void touch::cargaNombre() {
  estadoBotones(false);
  timer = 0;
  if (contr) contr->nombre();
  // Praise length plus one second per syllable: a 1.2 s clip and a word of 3 wait 4.2 s.
  invoke("nuevaImagen", largo(1) + static_cast<float>(controlador::valor.get()), [this] { nuevaImagen(); });
}

void touch::nuevaImagen() {
  estadoBotones(true);
  cancelInvoke("cargaNombre");
  if (contr) contr->iniciar();
  // Without a name this drops all of this button's delayed calls, including a repeat of
  // nuevaImagen that would skip a turn.
  cancelInvoke();
}

void touch::sonidoBien() {
  App& a = app();
  int i = a.random().range(0, 3);
  // A button without effects still speaks its praise.
  if (static_cast<std::size_t>(i) < efecto.size() && efecto[static_cast<std::size_t>(i)]) {
    GameObject& copia = a.clone(*efecto[static_cast<std::size_t>(i)], {0, 2, 0});
    if (ParticleEffect* particulas = copia.particles()) particulas->play();
    copia.setTag("Clone");
  }
  if (sonidos.size() > 1) suena(sonidos[1]);
}

void touch::aplaudir() { controlador::timer = controlador::tiempoAplauso(controlador::valor); }

void touch::ActivaDesacBot(GameObject& bot) { bot.setColliderOn(false); }

void touch::estadoBotones(bool estado) { Kit::habilitaColliderNumeros(app(), estado); }

void touch::menu() { app().loadScene("menu"); }

void touch::suena(const AudioClip& clip) {
  Camera* camara = app().mainCamera();
  app().audio().playClipAtPoint(clip, camara ? camara->gameObject().position() : Vec3{});
}

float touch::largo(std::size_t indice) const { return indice < sonidos.size() ? sonidos[indice].length : 0.0f; }

// Repeats update's clock step once per skipped frame, so the recorded time matches frames that
// were run.
void touch::skipped(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Kit::reloj(timer, comenzar, dt);
}

}  // namespace silabeo
